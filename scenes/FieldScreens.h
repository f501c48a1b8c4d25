#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
namespace online {
class Setting;
}

namespace scenes {

// The settings window, closed: the volume sliders, the account id with its copy
// button, the guest's link offer, the cloud save with its confirmation and the
// lounge button. The menu opens it.
online::Setting* AddSettingsWindow(engine::World& world, engine::Object* root);

// The field interface's other small screens: the review prompt, the battery saver
// with its button on the HUD, the exit dialog, the event banner (with the event
// boxes' owner on it), the frame meter of development builds and their sound test.
void AddFieldScreens(engine::World& world, engine::Object* root, engine::Object* hud);

}  // namespace scenes
