/*
 * Plays an in-app purchase store whose transactions stay in a JSON file until they are
 * acknowledged. Initialize comes first: it takes the listener and catalogue, reads the file and
 * delivers again what waits there. Purchase takes a scripted answer or asks the confirm screen,
 * and both end in Answered, which writes a transaction before delivering it. Acknowledge removes a
 * paid transaction and Settle ends a pending one. They share transactions_, which WriteFile saves
 * whole each time.
 */
#include "platform/services/DesktopTestStore.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/crypto/SecureRandom.h"
#include "platform/logging/Log.h"
#include "platform/services/LocalFile.h"

namespace services {

DesktopTestStore::DesktopTestStore(std::filesystem::path file,
                                   std::map<std::string, std::string> prices,
                                   std::shared_ptr<PurchaseConfirm> confirm)
    : file_(std::move(file)), prices_(std::move(prices)), confirm_(std::move(confirm)) {}

void DesktopTestStore::Initialize(const std::vector<std::string>& products, Listener listener) {
  listener_ = std::move(listener);
  catalogue_ = products;
  ReadFile();
  // Set before the listener is told, since Purchase refuses while it is false and the game may buy
  // from inside ready.
  ready_ = true;
  if (listener_.ready) listener_.ready();
  // Delivered from a copy: the game acknowledges inside the delivery.
  std::vector<Transaction> waiting = transactions_;
  for (const Transaction& t : waiting) Deliver(t);
}

// An empty text means the product has no price here, and Purchase refuses it for that.
std::string DesktopTestStore::PriceOf(const std::string& productId) const {
  auto found = prices_.find(productId);
  return found == prices_.end() ? std::string() : found->second;
}

bool DesktopTestStore::Waiting(const std::string& productId) const {
  return std::any_of(transactions_.begin(), transactions_.end(),
                     [&](const Transaction& t) { return t.productId == productId; });
}

bool DesktopTestStore::Purchase(const std::string& productId) {
  bool known = std::find(catalogue_.begin(), catalogue_.end(), productId) != catalogue_.end();
  // A product with an unacknowledged transaction, paid or pending, cannot be bought again until
  // that one is gone. Only one confirm question is open at a time, whatever the product.
  if (!ready_ || !known || PriceOf(productId).empty() || Waiting(productId) || asking_)
    return false;
  if (!script_.empty()) {
    Answer next = script_.front();
    script_.pop_front();
    // A scripted answer is reported to the listener before Purchase returns.
    Answered(productId, next);
    return true;
  }
  if (!confirm_) return false;
  // Set before asking, so that a prompt answering at once clears it afterwards and not too early,
  // which would block later purchases.
  asking_ = true;
  confirm_->Ask(productId, PriceOf(productId), [this, productId](bool approved) {
    asking_ = false;
    Answered(productId, approved ? Answer::Approve : Answer::Cancel);
  });
  return true;
}

// The transaction is in the file before the game hears of it: a run that ends after
// this point gets it again.
void DesktopTestStore::Answered(const std::string& productId, Answer answer) {
  if (answer == Answer::Cancel || answer == Answer::Fail) {
    if (listener_.failed)
      listener_.failed(productId, answer == Answer::Cancel ? "UserCancelled" : "PaymentDeclined");
    return;
  }
  // Approve and DeliverTwice are paid; Pending is the only unpaid answer that gets this far.
  Transaction t{"test-" + crypto::RandomUuid(), productId, answer != Answer::Pending};
  transactions_.push_back(t);
  if (!WriteFile()) {
    // Takes back the transaction just added, so that memory matches the file and the product can
    // be bought again.
    transactions_.pop_back();
    if (listener_.failed) listener_.failed(productId, "StoreUnavailable");
    return;
  }
  Deliver(t);
  // The same id goes out twice. t is a local copy, so it stays valid even when the first delivery
  // acknowledges and erases the stored one.
  if (answer == Answer::DeliverTwice) Deliver(t);
}

void DesktopTestStore::Deliver(const Transaction& t) const {
  if (!listener_.delivered) return;
  listener_.delivered(StoreDelivery{
      t.productId, t.id, t.paid ? StoreDelivery::State::Paid : StoreDelivery::State::Pending});
}

void DesktopTestStore::Acknowledge(const std::string& transactionId) {
  auto found = std::find_if(transactions_.begin(), transactions_.end(),
                            [&](const Transaction& t) { return t.id == transactionId; });
  // An unknown id is ignored, which makes a second acknowledge harmless. A pending transaction
  // stays until Settle ends it.
  if (found == transactions_.end() || !found->paid) return;
  // Copied first, because erase destroys the element found points to.
  Transaction kept = *found;
  transactions_.erase(found);
  // Kept when the file cannot be written: it comes again and the ledger stops it.
  if (!WriteFile()) transactions_.push_back(kept);
}

void DesktopTestStore::Script(std::vector<Answer> answers) {
  script_.assign(answers.begin(), answers.end());
}

bool DesktopTestStore::Settle(const std::string& transactionId, bool paid) {
  // Matches unpaid transactions only, so one already settled as paid cannot be settled again.
  auto found = std::find_if(transactions_.begin(), transactions_.end(),
                            [&](const Transaction& t) { return t.id == transactionId && !t.paid; });
  if (found == transactions_.end()) return false;
  // A copy serves the report below, as found is no longer valid after the erase.
  Transaction t = *found;
  if (paid) {
    found->paid = true;
  } else {
    transactions_.erase(found);
  }
  if (!WriteFile()) return false;
  if (paid) {
    t.paid = true;
    Deliver(t);
  } else if (listener_.failed) {
    listener_.failed(t.productId, "PaymentDeclined");
  }
  return true;
}

// A file that cannot be read is kept as it is (the next write would lose what it
// holds), and the store starts with nothing waiting.
void DesktopTestStore::ReadFile() {
  transactions_.clear();
  std::error_code ec;
  // No file means nothing is waiting, which is not an error.
  if (!std::filesystem::exists(file_, ec)) return;
  std::optional<std::string> text = ReadSmallFile(file_, 1 << 20);
  // A discarded value is not an object, so a failed read and a failed parse both end in the check
  // below.
  nlohmann::json json = nlohmann::json(nlohmann::json::value_t::discarded);
  if (text) json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object() || !json.contains("transactions") || !json["transactions"].is_array()) {
    lastError_ = "the test store's file cannot be read: " + file_.string();
    logging::Warn("services", "{}", lastError_);
    return;
  }
  for (const auto& entry : json["transactions"]) {
    // The null default makes a missing key fail the string test instead of throwing. Such an entry
    // is skipped and the others are still read.
    if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_string() ||
        !entry.value("product", nlohmann::json()).is_string())
      continue;
    // Any state other than "paid", or none at all, counts as pending.
    transactions_.push_back({entry["id"].get<std::string>(), entry["product"].get<std::string>(),
                             entry.value("state", nlohmann::json()) == "paid"});
  }
}

bool DesktopTestStore::WriteFile() {
  nlohmann::json list = nlohmann::json::array();
  for (const Transaction& t : transactions_)
    list.push_back(
        {{"id", t.id}, {"product", t.productId}, {"state", t.paid ? "paid" : "pending"}});
  nlohmann::json json = {{"transactions", std::move(list)}};
  std::string error;
  if (!WriteFileAtomically(file_, json.dump(1), &error)) {
    lastError_ = "the test store's file cannot be written: " + error;
    logging::Warn("services", "{}", lastError_);
    return false;
  }
  lastError_.clear();
  return true;
}

}  // namespace services
