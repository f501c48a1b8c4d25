#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace loc {

// Shows a term in the text widget of its own object, in the current language, and
// shows it again whenever the language or the table changes.
class LocalizedText : public engine::Component {
 public:
  std::string term;

  void SetTerm(std::string key);
  void Start() override;
  void LateUpdate() override;

 private:
  void Refresh();

  int shownVersion_ = -1;
  std::string shownTerm_;
};

}  // namespace loc
