#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/engine/Format.h"

namespace items {

template <class Stack, class NewUid>
void ItemStacks::Add(std::vector<std::shared_ptr<Stack>>& list, int id, int n, NewUid newUid) {
  if (n <= 0) return;
  for (const auto& s : list) {
    if (!s || s->id != id || s->quantity >= kStackSize) continue;
    // 64 bits: a damaged save may hold any quantity, negative ones included.
    int64_t room = kStackSize - static_cast<int64_t>(s->quantity);
    if (room < n) {
      s->quantity = kStackSize;
      n -= static_cast<int>(room);
    } else {
      s->quantity += n;
      n = 0;
    }
  }
  while (n > 0) {
    int take = n < kStackSize ? n : kStackSize;
    list.push_back(std::make_shared<Stack>(id, newUid(), take));
    n -= take;
  }
}

template <class Stack>
int64_t ItemStacks::Room(const std::vector<std::shared_ptr<Stack>>& list, int id, int freeCells) {
  int64_t room = static_cast<int64_t>(freeCells) * kStackSize;
  for (const auto& s : list)
    if (s && s->id == id) room += kStackSize - static_cast<int64_t>(s->quantity);
  return room;
}

template <class Stack>
bool ItemStacks::Remove(std::vector<std::shared_ptr<Stack>>& list, std::string_view key, int n) {
  if (n < 0) return false;
  if (key.size() == 36) return RemoveByUid(list, key, n);
  auto id = engine::ParseInt32(key);
  return id && RemoveById(list, *id, n);
}

template <class Stack>
bool ItemStacks::RemoveByUid(std::vector<std::shared_ptr<Stack>>& list, std::string_view uid,
                             int n) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!*it || (*it)->uid != uid) continue;
    if ((*it)->quantity < n) return false;
    (*it)->quantity -= n;
    if ((*it)->quantity <= 0) list.erase(it);
    return true;
  }
  return false;
}

template <class Stack>
int ItemStacks::Held(const std::vector<std::shared_ptr<Stack>>& list, int id) {
  int64_t total = 0;
  for (const auto& s : list)
    if (s && s->id == id) total += s->quantity;
  return static_cast<int>(std::min<int64_t>(total, INT32_MAX));
}

template <class Stack>
bool ItemStacks::RemoveById(std::vector<std::shared_ptr<Stack>>& list, int id, int count) {
  int64_t n = count;
  if (Held(list, id) < n) return false;
  for (auto it = list.begin(); it != list.end();) {
    if (!*it || (*it)->id != id) {
      ++it;
      continue;
    }
    Stack& s = **it;
    if (n < s.quantity) {
      s.quantity = static_cast<int32_t>(s.quantity - n);
      return true;
    }
    n -= s.quantity;
    s.quantity = 0;
    it = list.erase(it);
    if (n == 0) return true;
  }
  return false;
}

}  // namespace items
