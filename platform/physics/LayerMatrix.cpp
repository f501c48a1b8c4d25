/*
 * Keeps the matrix symmetric by writing both rows of a pair, so that Collide need read only the
 * row of a.
 */
#include "platform/physics/LayerMatrix.h"

namespace physics {

void LayerMatrix::Set(int a, int b, bool collide) {
  if (!IsLayer(a) || !IsLayer(b)) return;
  if (collide) {
    rows_[a] |= LayerBit(b);
    rows_[b] |= LayerBit(a);
  } else {
    rows_[a] &= ~LayerBit(b);
    rows_[b] &= ~LayerBit(a);
  }
}

bool LayerMatrix::Collide(int a, int b) const {
  return IsLayer(a) && IsLayer(b) && InMask(b, rows_[a]);
}

}  // namespace physics
