#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/PurchaseConfirm.h"
#include "platform/services/PurchaseStore.h"

namespace services {

// The desktop's in-app purchase store: nothing is charged. A purchase asks the
// confirm screen (or takes the next scripted answer), and every transaction lives in
// one file of the data folder until the game acknowledges it, so that a run killed
// between the payment and the acknowledge gets it again at its next set-up. The file
// is never the preferences store: a cloud upload clears that.
class DesktopTestStore : public PurchaseStore {
 public:
  // What the player (or a test's script) answers to one purchase.
  enum class Answer {
    Approve,       // paid at once
    Cancel,        // the player declines: no transaction
    Fail,          // the payment fails: no transaction
    Pending,       // paid later or never: see Settle
    DeliverTwice,  // paid, and the store reports the same transaction twice
  };
  struct Transaction {
    std::string id;
    std::string productId;
    bool paid = false;  // else pending
  };

  // `prices` holds the price text of every product the store sells.
  DesktopTestStore(std::filesystem::path file, std::map<std::string, std::string> prices,
                   std::shared_ptr<PurchaseConfirm> confirm);

  void Initialize(const std::vector<std::string>& products, Listener listener) override;
  bool Ready() const override { return ready_; }
  std::string PriceOf(const std::string& productId) const override;
  bool Purchase(const std::string& productId) override;
  void Acknowledge(const std::string& transactionId) override;

  // The next answers, in place of any left, used in order before the confirm screen
  // is asked.
  void Script(std::vector<Answer> answers);
  // A pending payment ends: paid (delivered as paid) or failed (the transaction goes).
  // False when no pending transaction has that id.
  bool Settle(const std::string& transactionId, bool paid);

  // The unacknowledged transactions, as the file holds them.
  const std::vector<Transaction>& transactions() const { return transactions_; }
  const std::filesystem::path& file() const { return file_; }
  // Why the file could not be read or written last; empty when it could.
  const std::string& lastError() const { return lastError_; }

  static constexpr const char* kFileName = "test-store.json";

 private:
  void Answered(const std::string& productId, Answer answer);
  void Deliver(const Transaction& t) const;
  bool Waiting(const std::string& productId) const;
  void ReadFile();
  bool WriteFile();

  std::filesystem::path file_;
  std::map<std::string, std::string> prices_;
  std::shared_ptr<PurchaseConfirm> confirm_;
  Listener listener_;
  std::vector<std::string> catalogue_;
  std::vector<Transaction> transactions_;
  std::deque<Answer> script_;
  bool ready_ = false;
  bool asking_ = false;
  std::string lastError_;
};

}  // namespace services
