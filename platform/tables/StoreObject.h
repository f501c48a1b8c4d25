#pragma once

#include <string>
#include <utility>

#include "platform/tables/Id128.h"

namespace tablestore {

// A table or a column as the repository hands it out. When the repository discards
// it (a reload) it sets the deleted mark, so that whoever cached it looks it up again.
class StoreObject {
 public:
  StoreObject(Id128 id, std::string name) : id_(id), name_(std::move(name)) {}
  virtual ~StoreObject() = default;
  StoreObject(const StoreObject&) = delete;
  StoreObject& operator=(const StoreObject&) = delete;

  Id128 id() const { return id_; }
  const std::string& name() const { return name_; }
  bool deleted() const { return deleted_; }
  void MarkDeleted() { deleted_ = true; }

 private:
  Id128 id_;
  std::string name_;
  bool deleted_ = false;
};

}  // namespace tablestore
