#pragma once

#include <array>
#include <cstdint>

namespace physics {

// Layers are the object's `layer` number, 0 to 31; masks hold one bit per layer,
// as the game writes them: mask 256 is layer 8.
inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

constexpr bool IsLayer(int layer) {
  return layer >= 0 && layer < kLayerCount;
}
constexpr uint32_t LayerBit(int layer) {
  return IsLayer(layer) ? 1u << layer : 0u;
}
constexpr bool InMask(int layer, uint32_t mask) {
  return (LayerBit(layer) & mask) != 0;
}

// Which layers make contacts with which: symmetric, every pair on by default.
class LayerMatrix {
 public:
  LayerMatrix() { rows_.fill(kAllLayers); }

  // Out-of-range layers are ignored.
  void Set(int a, int b, bool collide);
  bool Collide(int a, int b) const;
  // The layers `layer` collides with; none for a layer out of range.
  uint32_t Row(int layer) const { return IsLayer(layer) ? rows_[layer] : 0; }

 private:
  std::array<uint32_t, kLayerCount> rows_;
};

}  // namespace physics
