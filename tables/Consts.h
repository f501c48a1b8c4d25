#pragma once

namespace tables {

struct Consts {
  // The legacy save file: appended as it is, leading slash and all, to the path of the
  // persistent data folder.
  static constexpr char path[] = "/9ebf909b-8c7b-458f-a2ec-ebc9b702d204.txt";
};

}  // namespace tables
