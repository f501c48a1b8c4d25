#pragma once

namespace core {

// One voice of a sound's voice pool (SeClipInfo): its place in the pool, the seconds
// it still sounds and the volume it plays at.
struct SeVoice {
  int index = 0;
  float remaining = 0;
  float volume = 0;
};

}  // namespace core
