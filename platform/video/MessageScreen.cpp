/*
 * Shows a message by building a one-item draw list once, then rendering it and polling events in a
 * loop until a dismissal or the frame limit.
 */
#include "platform/video/MessageScreen.h"

#include <SDL.h>

#include <string>

#include "platform/video/DrawList.h"
#include "platform/video/Screen.h"
#include "platform/video/SdlBackend.h"

namespace video {
namespace {

constexpr float kMargin = 80;
constexpr float kTextSize = 26;
constexpr Uint32 kFrameMilliseconds = 16;

DrawList MessageList(std::string_view message) {
  DrawList list;
  list.clearColor = {0.08f, 0.08f, 0.1f, 1};
  DrawItem text;
  text.kind = DrawKind::Text;
  // The margins leave 1120 by 560 pixels, and the text wraps at that width.
  text.rect = {kMargin, kMargin, kScreenWidth - 2 * kMargin, kScreenHeight - 2 * kMargin};
  text.color = {1, 1, 1, 1};
  text.runs.push_back({std::string(message), {0.95f, 0.95f, 0.95f, 1}, kTextSize});
  text.style.wrap = true;
  text.style.lineSpacing = 1.2f;
  text.pass = DrawList::kInterfacePass;
  list.Add(std::move(text));
  return list;
}

bool Dismissed() {
  SDL_Event e;
  bool dismissed = false;
  // The queue is emptied even after a match, so no event already waiting is left for a later poll.
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT || e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
      dismissed = true;
  }
  return dismissed;
}

}  // namespace

void ShowMessageUntilDismissed(SdlBackend& window, std::string_view message, int frames) {
  const DrawList list = MessageList(message);
  // What was pressed before the message appeared does not dismiss it.
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEBUTTONUP);
  // With frames at zero or below the first test always holds, and only Dismissed ends the loop.
  for (int frame = 0; frames <= 0 || frame < frames; ++frame) {
    // Events are still polled while the window is hidden, so it can be closed then too.
    if (window.Showing()) window.Render(list);
    if (Dismissed()) return;
    SDL_Delay(kFrameMilliseconds);
  }
}

}  // namespace video
