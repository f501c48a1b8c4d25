#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/services/PromptScreen.h"
#include "platform/services/PurchaseConfirm.h"

namespace engine {
class Object;
}

namespace services {

// The desktop test store's own screen over everything the game shows: the product,
// its price, plainly that this is a test store and nothing is charged, and two
// buttons, Approve and Cancel. It takes all input while shown.
class PurchaseConfirmScreen : public PurchaseConfirm {
 public:
  // Term keys; the product's name is the term `productPrefix` + its id.
  struct Texts {
    std::string title;
    std::string note;
    std::string approve;
    std::string cancel;
    std::string productPrefix;
  };
  static constexpr int kSortingOrder = 1000;

  explicit PurchaseConfirmScreen(Texts texts) : texts_(std::move(texts)) {}

  void Ask(const std::string& productId, const std::string& price,
           std::function<void(bool)> answer) override;

  // The screen while shown; empty once answered.
  engine::Ref<engine::Object> screen() const { return prompt_.screen(); }

 private:
  Texts texts_;
  PromptScreen prompt_;
};

}  // namespace services
