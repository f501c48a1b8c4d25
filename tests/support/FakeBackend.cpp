/*
 * Answers backend calls from an in-memory world, with outcomes that a test can script for each
 * operation name. Calls that take a callback go through Answer, which fetches the next outcome and
 * does the work when the answer is delivered. Document calls pass through AnswerRuled first, which
 * adds the account and the call limit before RuledDocuments decides over a MemoryStore. Fakes
 * given the same world share its documents, events and account numbers, but each has its own
 * signed-in account. The queued work captures `this`, so a fake must live until its answers are
 * delivered.
 */
#include "tests/support/FakeBackend.h"

#include "platform/engine/Format.h"
#include "platform/services/RuledDocuments.h"

namespace testing_support {
namespace {

// The documents of the world as a store: plain map entries, rank entries included.
class MemoryStore : public services::DocumentStore {
 public:
  explicit MemoryStore(FakeBackendWorld& world) : world_(world) {}

  std::optional<ValueMap> Get(const std::string& collection, const std::string& id) override {
    auto it = world_.documents.find({collection, id});
    if (it == world_.documents.end()) return std::nullopt;
    return it->second;
  }
  // The unnamed last parameter is the encoded form of the document. It is ignored here because the
  // map keeps the fields themselves.
  void Put(const std::string& collection, const std::string& id, const ValueMap& fields,
           const std::string&) override {
    world_.documents[{collection, id}] = fields;
  }
  bool Insert(const std::string& collection, const std::string& id, const ValueMap& fields,
              const std::string&) override {
    // emplace leaves an existing document untouched and reports false, so a second insert under
    // the same key cannot overwrite the first.
    return world_.documents.emplace(std::make_pair(collection, id), fields).second;
  }
  void Remove(const std::string& collection, const std::string& id) override {
    world_.documents.erase({collection, id});
  }
  std::vector<DocumentSnapshot> Board(services::RankBoard board, size_t limit) override {
    std::vector<DocumentSnapshot> all;
    for (const auto& [key, fields] : world_.documents)
      if (key.first == services::kRankCollection)
        all.push_back({key.first, key.second, true, fields});
    // The limit has to be applied after sorting, because the map yields entries in key order. With
    // a limit of 1 and entries "a" and "b", where "b" ranks higher, cutting first would return
    // "a".
    return services::SortBoard(std::move(all), board, limit);
  }
  void LogEvent(const std::string& uid, const AnalyticsEvent& event) override {
    // The event and its account go into parallel vectors, so both pushes must stay together for
    // the indexes to match.
    world_.events.push_back(event);
    world_.eventUserIds.push_back(uid);
  }

 private:
  FakeBackendWorld& world_;
};

}  // namespace

// Without a world the fake gets a private one. The store keeps a plain reference to *world_, so
// world_ must be initialised before store_ and never be pointed at another world.
FakeBackend::FakeBackend(std::shared_ptr<engine::Dispatcher> dispatcher,
                         std::shared_ptr<FakeBackendWorld> world)
    : world_(world ? std::move(world) : std::make_shared<FakeBackendWorld>()),
      delivery_(std::move(dispatcher)),
      store_(std::make_unique<MemoryStore>(*world_)) {}

template <class T>
void FakeBackend::Answer(const std::string& op, Callback<T> done,
                         std::function<TaskResult<T>()> act) {
  // The outcome is taken when the call is made, not when it is delivered, so scripted outcomes are
  // matched to calls in the order in which the test makes them.
  ScriptedOutcome outcome = delivery_.Next(op);
  delivery_.Deliver(outcome, [outcome, done = std::move(done), act = std::move(act)] {
    TaskResult<T> result;
    // A lost answer is one where the work was done but the caller hears of a fault. A lost
    // SetDocument stores the document and reports Faulted, while a plain fault leaves the world
    // unchanged because act never runs.
    if (outcome.status == TaskStatus::Succeeded || outcome.lost) {
      result = act();
      if (outcome.lost) result = {TaskStatus::Faulted, T{}, outcome.error};
    } else {
      result = {outcome.status, T{}, outcome.error};
    }
    if (done) done(result);
  });
}

template <class T>
void FakeBackend::AnswerRuled(const std::string& op, Callback<T> done,
                              std::function<TaskResult<T>(const std::string& uid)> act) {
  Answer<T>(op, std::move(done), [this, act = std::move(act)] {
    // The account is read at delivery, so a sign-in delivered before this answer already counts. A
    // positive result from Take means the account is over its limit, and act is skipped. Calls
    // without an account are not counted and reach the rules with an empty uid. A call scripted to
    // fail does not get this far and uses up nothing.
    std::string uid = CurrentUid();
    if (!uid.empty() && calls_.Take(uid) > 0) return TaskResult<T>::Fault(services::kTooManyCalls);
    return act(uid);
  });
}

void FakeBackend::CheckDependencies(Callback<DependencyStatus> done) {
  Answer<DependencyStatus>("CheckDependencies", std::move(done), [this] {
    return TaskResult<DependencyStatus>::Success(dependencyStatus);
  });
}

// Answers at once, without a scripted outcome or a delivery. The counter rises only on success.
bool FakeBackend::CreateDefaultApp() {
  if (appCreatable) ++appsCreated;
  return appCreatable;
}

void FakeBackend::SignInAnonymously(Callback<User> done) {
  Answer<User>("SignInAnonymously", std::move(done), [this] {
    // A guest who signs in again keeps the same account, while a named account is replaced by a
    // new guest. The counter lives in the world and also numbers named accounts, so if it stands
    // at 7, a new guest is "anon-7" and the next new player "user-8".
    if (!currentUser || !currentUser->anonymous)
      currentUser = User{"anon-" + engine::FormatInt(world_->nextAccount++), "", true};
    return TaskResult<User>::Success(*currentUser);
  });
}

void FakeBackend::SignInWithCredential(const PlatformCredential& credential, Callback<User> done) {
  Answer<User>("SignInWithCredential", std::move(done), [this, credential] {
    if (credential.empty()) return TaskResult<User>::Fault("the credential is empty");
    auto it = accountsByPlayer.find(credential.playerId);
    if (it == accountsByPlayer.end())
      it =
          accountsByPlayer
              .emplace(credential.playerId, User{"user-" + engine::FormatInt(world_->nextAccount++),
                                                 credential.displayName, false})
              .first;
    // The name is refreshed before the account is copied into currentUser, so a player who returns
    // under a new name gets it in both places. A guest signed in until now is simply replaced;
    // nothing of that account is merged.
    it->second.displayName = credential.displayName;
    currentUser = it->second;
    return TaskResult<User>::Success(*currentUser);
  });
}

void FakeBackend::LinkWithCredential(const PlatformCredential& credential, Callback<User> done) {
  Answer<User>("LinkWithCredential", std::move(done), [this, credential] {
    if (!currentUser) return TaskResult<User>::Fault("no account is signed in");
    if (credential.empty()) return TaskResult<User>::Fault("the credential is empty");
    auto it = accountsByPlayer.find(credential.playerId);
    // A credential already bound to this same account passes, so linking twice succeeds and just
    // refreshes the name.
    if (it != accountsByPlayer.end() && it->second.uid != currentUser->uid)
      return TaskResult<User>::Fault("the credential belongs to another account");
    // Keeps the binding one to one from the other side: if the account is bound to "p1", linking
    // "p2" to it faults.
    for (const auto& [player, account] : accountsByPlayer)
      if (account.uid == currentUser->uid && player != credential.playerId)
        return TaskResult<User>::Fault("the account is bound to another player");
    // Changes begin only after all the checks, so a refused link leaves the account as it was. The
    // uid stays the same, so documents owned by the guest still belong to the linked account.
    currentUser->anonymous = false;
    currentUser->displayName = credential.displayName;
    accountsByPlayer[credential.playerId] = *currentUser;
    return TaskResult<User>::Success(*currentUser);
  });
}

void FakeBackend::GetDocument(const std::string& collection, const std::string& id,
                              Callback<DocumentSnapshot> done) {
  AnswerRuled<DocumentSnapshot>(
      "GetDocument", std::move(done), [this, collection, id](const std::string& uid) {
        return services::RuledDocuments(*store_).Get(uid, collection, id).ToResult();
      });
}

void FakeBackend::SetDocument(const std::string& collection, const std::string& id, ValueMap fields,
                              Callback<Done> done) {
  // The arguments are captured by copy here and in the other document calls, because the work runs
  // at delivery, when the caller's strings may be gone.
  AnswerRuled<Done>(
      "SetDocument", std::move(done), [this, collection, id, fields](const std::string& uid) {
        return services::RuledDocuments(*store_).Set(uid, collection, id, fields).ToResult();
      });
}

void FakeBackend::CreateDocument(const std::string& collection, const std::string& id,
                                 ValueMap fields, Callback<Done> done) {
  AnswerRuled<Done>(
      "CreateDocument", std::move(done), [this, collection, id, fields](const std::string& uid) {
        return services::RuledDocuments(*store_).Create(uid, collection, id, fields).ToResult();
      });
}

void FakeBackend::DeleteDocument(const std::string& collection, const std::string& id,
                                 Callback<Done> done) {
  AnswerRuled<Done>(
      "DeleteDocument", std::move(done), [this, collection, id](const std::string& uid) {
        return services::RuledDocuments(*store_).Delete(uid, collection, id).ToResult();
      });
}

void FakeBackend::Query(const std::string& collection, std::vector<OrderBy> order, size_t limit,
                        Callback<std::vector<DocumentSnapshot>> done) {
  AnswerRuled<std::vector<DocumentSnapshot>>(
      "Query", std::move(done), [this, collection, order, limit](const std::string& uid) {
        return services::RuledDocuments(*store_).Query(uid, collection, order, limit).ToResult();
      });
}

void FakeBackend::LogEvent(AnalyticsEvent event) {
  std::string uid = CurrentUid();
  // Events draw on the same per-account limit as document calls, and one over the limit is dropped
  // silently because there is no callback to tell. Unlike those calls, an event is handled
  // immediately and cannot be scripted to fail.
  if (!uid.empty() && calls_.Take(uid) > 0) return;
  services::RuledDocuments(*store_).LogEvent(uid, event);
}

}  // namespace testing_support
