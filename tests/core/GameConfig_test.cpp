// The links' addresses as the configuration gives them: web addresses only.
#include "core/GameConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Config.h"

namespace {

TEST(GameConfig, ALinkAddressThatIsNoWebAddressOpensNothing) {
  struct Case {
    const char* address;
    bool kept;
  } cases[] = {
      {"https://chat.example.org/invite/quomb", true},
      {"http://127.0.0.1:8080/lounge", true},
      {"", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://chat.example.org/a b", false},
      {" https://chat.example.org/", false},
      {"https://", false},
      {"xdg-open https://chat.example.org/", false},
  };
  for (const auto& c : cases) {
    engine::Config config(core::GameConfigKeys());
    // The same address goes under both keys, so each row puts the two settings to the same rule
    // and neither can be looser than the other.
    nlohmann::json text = {{"chatInviteAddress", c.address}, {"loungeAddress", c.address}};
    config.LoadText(text.dump(), "links.json");
    ::testing::internal::CaptureStderr();
    const std::string invite = core::WebAddressSetting(config, "chatInviteAddress");
    const std::string lounge = core::WebAddressSetting(config, "loungeAddress");
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(invite, c.kept ? c.address : "") << c.address;
    EXPECT_EQ(lounge, c.kept ? c.address : "") << c.address;
    EXPECT_EQ(log.find("links.json:1:") != std::string::npos, !c.kept) << c.address << ": " << log;
  }
}

}  // namespace
