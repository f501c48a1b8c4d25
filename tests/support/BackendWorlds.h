#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/HeadlessRunner.h"
#include "platform/services/Backend.h"
#include "tests/support/BackendDriver.h"

namespace testing_support {

// One backend shared by the devices of a test, of each kind the game can run on:
// the embedded file, the fake (whose successes apply the same rules), and the server
// over its own database. Every device has a data folder of its own.
class BackendWorld {
 public:
  enum class Kind { Embedded, Fake, Network };

  virtual ~BackendWorld() = default;
  // The device's backend; opening the same device again is its next run.
  virtual std::shared_ptr<services::Backend> Open(const std::string& device) = 0;
  // Operators' documents, written past the players' rules as the admin tool does.
  virtual void Admin(const std::string& collection, const std::string& id,
                     const services::ValueMap& fields) = 0;
  // Every analytics event kept, with the account it was kept under.
  virtual std::vector<std::pair<std::string, services::AnalyticsEvent>> Events() = 0;
  // The device's session file (the kinds that keep one).
  virtual std::filesystem::path SessionFile(const std::string& device) = 0;
  // Everything the backend keeps of accounts and sessions, as stored, to look for
  // secrets kept in the clear (the kinds that keep them).
  virtual std::string StoredSecrets() = 0;

  // Empty with the reason when the kind cannot run here (no database): the caller
  // skips, or fails under CI.
  static std::unique_ptr<BackendWorld> Make(Kind kind, engine::HeadlessRunner& runner,
                                            std::string* missing,
                                            std::vector<std::string> serverArguments = {});
};

const char* KindName(BackendWorld::Kind kind);

// One device's calls, each awaited as the game's frames would.
class DeviceDriver {
 public:
  DeviceDriver(engine::HeadlessRunner& runner, std::shared_ptr<services::Backend> backend)
      : runner_(runner), backend_(std::move(backend)) {}

  services::Backend& backend() { return *backend_; }
  services::TaskResult<services::User> Guest();
  services::TaskResult<services::User> SignIn(const std::string& playerId);
  services::TaskResult<services::User> Link(const std::string& playerId);
  // The signed-in account's id, "" when the sign-in failed.
  std::string Player(const std::string& playerId) { return SignIn(playerId).value.uid; }
  services::TaskResult<services::DocumentSnapshot> Get(const std::string& c, const std::string& id);
  services::TaskResult<services::Done> Set(const std::string& c, const std::string& id,
                                           services::ValueMap f);
  services::TaskResult<services::Done> Create(const std::string& c, const std::string& id,
                                              services::ValueMap f);
  services::TaskResult<services::Done> Delete(const std::string& c, const std::string& id);
  services::TaskResult<std::vector<services::DocumentSnapshot>> Query(
      const std::string& c, std::vector<services::OrderBy> order, size_t limit);
  // Sends the event, then waits for a call behind it, so that it has been handled.
  void Log(services::AnalyticsEvent event);

 private:
  engine::HeadlessRunner& runner_;
  std::shared_ptr<services::Backend> backend_;
};

// A rank entry in the rankings' shape, owned by uid.
services::ValueMap RankEntry(const std::string& uid, int level, int exp, int combat,
                             const std::string& time);

}  // namespace testing_support
