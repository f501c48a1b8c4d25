#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace items {

// The stacking and removal rules shared by consumables and materials. A stack type
// has id, uid and quantity; new stacks get their uid from newUid.
class ItemStacks {
 public:
  static constexpr int kStackSize = 200;

  // Tops up the stacks of id in list order (a stack at or above 200 is skipped),
  // then appends full stacks of 200 and one partial stack for what is left.
  template <class Stack, class NewUid>
  static void Add(std::vector<std::shared_ptr<Stack>>& list, int id, int n, NewUid newUid);

  // Free cells x 200 plus the room left in the stacks of id.
  template <class Stack>
  static int64_t Room(const std::vector<std::shared_ptr<Stack>>& list, int id, int freeCells);

  // By uid (a 36-character key): n from that stack alone. By id (a decimal key): n
  // from the stacks of that id in list order. Emptied stacks leave the list.
  template <class Stack>
  static bool Remove(std::vector<std::shared_ptr<Stack>>& list, std::string_view key, int n);
  // The quantity of every stack of the id together, at most what an int holds.
  template <class Stack>
  static int Held(const std::vector<std::shared_ptr<Stack>>& list, int id);

 private:
  template <class Stack>
  static bool RemoveByUid(std::vector<std::shared_ptr<Stack>>& list, std::string_view uid, int n);
  template <class Stack>
  static bool RemoveById(std::vector<std::shared_ptr<Stack>>& list, int id, int count);
};

}  // namespace items

#include "items/store/ItemStacks.inl"
