#pragma once

// Draws every sprite the content asks for into an art folder: the sheets, the atlas
// index that names their frames and the animation controllers over those frames.
// The same content gives the same bytes.
#include <filesystem>

namespace art_synth {

struct GenerateOptions {
  std::filesystem::path asset;   // the content asset
  std::filesystem::path folder;  // the art folder to write
  int threads = 4;               // sheets drawn at once
};

struct GenerateSummary {
  int frames = 0, sheets = 0, controllers = 0;
};

// Replaces what an earlier run left in the folder (files it no longer writes are
// removed). Throws std::runtime_error, or the content asset's error, on any failure.
GenerateSummary Generate(const GenerateOptions& options);

}  // namespace art_synth
