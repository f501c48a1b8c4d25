#include "tests/support/FakeBackend.h"

#include "platform/engine/Format.h"
#include "platform/services/QueryOrder.h"

namespace testing_support {

template <class T>
void FakeBackend::Answer(const std::string& op, Callback<T> done,
                         std::function<TaskResult<T>()> act) {
  ScriptedOutcome outcome = delivery_.Next(op);
  delivery_.Deliver(outcome, [outcome, done = std::move(done), act = std::move(act)] {
    TaskResult<T> result;
    if (outcome.status == TaskStatus::Succeeded)
      result = act();
    else
      result = {outcome.status, T{}, outcome.error};
    if (done) done(result);
  });
}

void FakeBackend::CheckDependencies(Callback<DependencyStatus> done) {
  Answer<DependencyStatus>("CheckDependencies", std::move(done), [this] {
    return TaskResult<DependencyStatus>::Success(dependencyStatus);
  });
}

bool FakeBackend::CreateDefaultApp() {
  if (appCreatable) ++appsCreated;
  return appCreatable;
}

void FakeBackend::SignInAnonymously(Callback<User> done) {
  Answer<User>("SignInAnonymously", std::move(done), [this] {
    if (!currentUser || !currentUser->anonymous)
      currentUser = User{"anon-" + engine::FormatInt(nextAccount_++), "", true};
    return TaskResult<User>::Success(*currentUser);
  });
}

void FakeBackend::SignInWithCredential(const PlatformCredential& credential, Callback<User> done) {
  Answer<User>("SignInWithCredential", std::move(done), [this, credential] {
    auto it = accountsByPlayer.find(credential.playerId);
    if (it == accountsByPlayer.end())
      it = accountsByPlayer
               .emplace(credential.playerId, User{"user-" + engine::FormatInt(nextAccount_++),
                                                  credential.displayName, false})
               .first;
    currentUser = it->second;
    return TaskResult<User>::Success(*currentUser);
  });
}

void FakeBackend::LinkWithCredential(const PlatformCredential& credential, Callback<User> done) {
  Answer<User>("LinkWithCredential", std::move(done), [this, credential] {
    if (!currentUser) return TaskResult<User>::Fault("no account is signed in");
    auto it = accountsByPlayer.find(credential.playerId);
    if (it != accountsByPlayer.end() && it->second.uid != currentUser->uid)
      return TaskResult<User>::Fault("the credential belongs to another account");
    currentUser->anonymous = false;
    currentUser->displayName = credential.displayName;
    accountsByPlayer[credential.playerId] = *currentUser;
    return TaskResult<User>::Success(*currentUser);
  });
}

void FakeBackend::GetDocument(const std::string& collection, const std::string& id,
                              Callback<DocumentSnapshot> done) {
  Answer<DocumentSnapshot>("GetDocument", std::move(done), [this, collection, id] {
    DocumentSnapshot snapshot{collection, id, false, {}};
    if (auto it = documents.find({collection, id}); it != documents.end()) {
      snapshot.exists = true;
      snapshot.fields = it->second;
    }
    return TaskResult<DocumentSnapshot>::Success(std::move(snapshot));
  });
}

void FakeBackend::SetDocument(const std::string& collection, const std::string& id, ValueMap fields,
                              Callback<Done> done) {
  Answer<Done>("SetDocument", std::move(done), [this, collection, id, fields] {
    documents[{collection, id}] = fields;
    return TaskResult<Done>::Success({});
  });
}

void FakeBackend::CreateDocument(const std::string& collection, const std::string& id,
                                 ValueMap fields, Callback<Done> done) {
  Answer<Done>("CreateDocument", std::move(done), [this, collection, id, fields] {
    if (!documents.emplace(std::make_pair(collection, id), fields).second)
      return TaskResult<Done>::Fault("document already exists");
    return TaskResult<Done>::Success({});
  });
}

void FakeBackend::DeleteDocument(const std::string& collection, const std::string& id,
                                 Callback<Done> done) {
  Answer<Done>("DeleteDocument", std::move(done), [this, collection, id] {
    documents.erase({collection, id});
    return TaskResult<Done>::Success({});
  });
}

void FakeBackend::Query(const std::string& collection, std::vector<OrderBy> order, size_t limit,
                        Callback<std::vector<DocumentSnapshot>> done) {
  Answer<std::vector<DocumentSnapshot>>("Query", std::move(done), [this, collection, order, limit] {
    std::vector<DocumentSnapshot> all;
    for (const auto& [key, fields] : documents)
      if (key.first == collection) all.push_back({collection, key.second, true, fields});
    return TaskResult<std::vector<DocumentSnapshot>>::Success(
        OrderDocuments(std::move(all), order, limit));
  });
}

void FakeBackend::LogEvent(AnalyticsEvent event) {
  events.push_back(std::move(event));
  eventUserIds.push_back(analyticsUserId);
}

}  // namespace testing_support
