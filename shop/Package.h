#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace shop {

class Package_Tab;

// The limited packages 400 to 409: the window lists each package's rows of the
// package table on its page, and grants packages 403 to 407 when the store delivers
// them. When the offers are live is each offer's Package_Timer.
class Package : public engine::Singleton<Package> {
 public:
  static constexpr int kFirst = 400;
  static constexpr int kCount = 10;

  engine::Ref<Package_Tab> tab;  // the strip: tab[i] is package 400 + i's button
  // A content row under `parent`: child 1 the name, child 2 the quantity, a cell inside.
  std::function<engine::Object*(engine::Object& parent)> packageSlot;
  // One page per package: child 0's child 0 the title; rows under child 2's child 0's
  // child 0.
  std::array<engine::Ref<engine::Object>, kCount> packages;
  tables::RowList<tables::PackageTable> packageDB;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Open();
  void Back();
  // Grants package `num`'s rows without room tests, records it and saves.
  void Buy(int num);
  // The rows of package `num`, in table order.
  std::vector<tables::RowRef<tables::PackageTable>> Rows(int num) const;

 private:
  void Refresh(int num);
};

}  // namespace shop
