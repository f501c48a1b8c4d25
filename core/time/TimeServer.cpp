/*
 * Forwards each reading to a poller it owns and answers with defaults while there is none. The
 * poller is built by the first StartPolling from the hosts and settings held at that moment, so
 * SetHosts and SetSettings have to come before Start. Disabling stops it but keeps the object, and
 * enabling starts the same one again.
 */
#include "core/time/TimeServer.h"

#include "platform/engine/DebugLog.h"

namespace core {

engine::DateTime TimeServer::ServerTime() const {
  return poller_ ? poller_->serverTime() : engine::DateTime{};
}

engine::DateTime TimeServer::ServerTimeNow() const {
  return poller_ ? poller_->serverTimeNow() : engine::DateTime{};
}

std::string TimeServer::timestamp() const {
  return poller_ ? poller_->timestamp() : std::string();
}

int TimeServer::networkCount() const {
  return poller_ ? poller_->networkCount() : 0;
}

void TimeServer::SetHosts(const std::vector<std::string>& hostTexts) {
  hosts_.clear();
  for (const auto& text : hostTexts) {
    if (auto host = net::HostPort::Parse(text, 13))
      hosts_.push_back(*host);
    else
      engine::DebugLog::LogWarning("time server host \"", text, "\" is not host or host:port");
  }
}

void TimeServer::Start() {
  started_ = true;
  StartPolling();
}

void TimeServer::OnEnable() {
  // The first start comes from Start; a re-enabled server polls again at once.
  if (started_) StartPolling();
}

void TimeServer::OnDisable() {
  if (poller_) poller_->Stop();
}

void TimeServer::OnDestroy() {
  if (poller_) poller_->Stop();
}

void TimeServer::StartPolling() {
  if (!poller_) {
    // Works on a copy, so settings_ keeps what SetSettings stored. Its disconnectTest is
    // overwritten here: the two public flags decide it, whatever the stored settings said.
    TimePollerSettings settings = settings_;
    settings.disconnectTest = disconnectTest && developmentRun;
    poller_ = std::make_unique<TimePoller>(hosts_, std::move(settings));
  }
  // A re-enabled server goes on from the values it had.
  poller_->Start();
}

}  // namespace core
