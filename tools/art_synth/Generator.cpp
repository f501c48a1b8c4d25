/*
 * Turns the content asset into a finished art folder: the tables become sheet jobs, the jobs are
 * rendered on several threads, and the results are written as one JSON index plus the controller
 * files. Generate lists the files already in the folder first and strikes off each path as it is
 * written, so whatever remains at the end is outdated and is deleted. That deletion is the last
 * step, so an exception on the way leaves the old files undeleted. Workers take jobs from a shared
 * atomic counter but store results by job number, which keeps the index order independent of
 * timing.
 */
#include "tools/art_synth/Generator.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/video/ArtAtlas.h"
#include "tools/art_synth/Characters.h"
#include "tools/art_synth/Content.h"
#include "tools/art_synth/Controllers.h"
#include "tools/art_synth/Creatures.h"
#include "tools/art_synth/Effects.h"
#include "tools/art_synth/Icons.h"
#include "tools/art_synth/Interface.h"
#include "tools/art_synth/Scenery.h"

namespace art_synth {
namespace {

using Json = nlohmann::ordered_json;

// The order here is the order of the sheets in the index. Item jobs hold a reference to content,
// so content must outlive the returned jobs.
std::vector<SheetJob> AllJobs(const Content& content) {
  std::vector<SheetJob> jobs;
  auto add = [&jobs](std::vector<SheetJob> more) {
    for (auto& job : more) jobs.push_back(std::move(job));
  };
  add(CharacterSheets(content));
  jobs.push_back(CostumeSheet(content));
  jobs.push_back(NpcSheet());
  jobs.push_back(PortraitSheet());
  add(MonsterSheets(content));
  jobs.push_back(PetSheet());
  add(ItemSheets(content));
  add(SkillSheets(content));
  jobs.push_back(EffectSheet());
  jobs.push_back(DamageSheet());
  add(ScenerySheets(content));
  jobs.push_back(WorldMapSheet());
  jobs.push_back(InterfaceSheet());
  return jobs;
}

// Draws the jobs on a few threads; each job's sheets are its own, so the order they
// finish in changes nothing.
std::vector<std::vector<WrittenSheet>> RenderAll(const std::vector<SheetJob>& jobs,
                                                 const std::filesystem::path& folder, int threads) {
  // Both vectors get one slot per job before a thread starts and never grow, so the workers write
  // to different elements and need no lock.
  std::vector<std::vector<WrittenSheet>> written(jobs.size());
  std::vector<std::exception_ptr> failures(jobs.size());
  // The largest first, so that the last to finish is a small one.
  std::vector<size_t> order(jobs.size());
  std::iota(order.begin(), order.end(), 0);
  // Drawing cost is estimated as the total cell area. Each width becomes a double before the
  // multiplication, so a large sheet can't overflow an int; 240 icons of 128 by 128 give 3932160.
  auto area = [&jobs](size_t i) {
    double a = 0;
    for (const FrameSpec& f : jobs[i].frames) a += static_cast<double>(f.w) * f.h;
    return a;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return area(a) > area(b); });
  std::atomic<size_t> next{0};
  auto work = [&] {
    // Each fetch hands out a number once. With 3 jobs and 2 threads, 0 to 2 are drawn, and 3 and 4
    // each end one worker's loop.
    for (size_t n = next++; n < jobs.size(); n = next++) {
      const size_t i = order[n];
      // An exception that left a thread's function would end the process, so it is stored and the
      // worker goes on to the next job.
      try {
        written[i] = Render(jobs[i], folder);
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread works too: 4 gives three extra threads, and 0 or less
  // gives none.
  for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
  work();
  // The workers use this function's locals by reference, so all must be joined before the results
  // are read or an exception leaves.
  for (auto& t : pool) t.join();
  // The failure reported is the first in job order, not the first in time; later ones are dropped.
  for (auto& f : failures)
    if (f) std::rethrow_exception(f);
  return written;
}

const char* PlaceName(video::FramePlace place) {
  switch (place) {
    case video::FramePlace::Pivot:
      return "pivot";
    case video::FramePlace::Repeat:
      return "repeat";
    case video::FramePlace::Slice:
      return "slice";
    case video::FramePlace::Tile:
      return "tile";
    case video::FramePlace::Fill:
      break;
  }
  return "fill";
}

// The ordered JSON type writes keys in the order they are set, so moving these lines changes the
// bytes of the index.
Json FrameEntry(const PlacedFrame& f) {
  Json j;
  j["names"] = f.names;
  j["rect"] = {f.x, f.y, f.w, f.h};
  j["pivot"] = {f.pivotX, f.pivotY};
  j["place"] = PlaceName(f.place);
  if (f.place == video::FramePlace::Slice) j["slice"] = f.slice;
  if (f.opaque) j["opaque"] = true;
  return j;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  // Binary mode stops Windows from turning line feeds into two bytes, so the output is the same on
  // each platform.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

// Everything an earlier run may have left: the sheets, the index and the controllers.
std::set<std::filesystem::path> Earlier(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> files;
  std::error_code ec;
  // With the error code passed, a folder that can't be opened gives an empty walk instead of an
  // exception. Subfolders are included, since controllers may lie in them.
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
    if (e.is_regular_file() && (e.path().extension() == ".png" || e.path().extension() == ".json"))
      files.insert(e.path());
  return files;
}

}  // namespace

GenerateSummary Generate(const GenerateOptions& options) {
  const Content content = ReadContent(options.asset);
  const std::vector<SheetJob> jobs = AllJobs(content);
  std::filesystem::create_directories(options.folder);
  std::set<std::filesystem::path> stale = Earlier(options.folder);

  const auto written = RenderAll(jobs, options.folder, options.threads);
  GenerateSummary summary;
  // One frame a line, so that a change of the art reads as a short diff of the index.
  std::string index =
      "{\"format\": " + std::to_string(video::ArtAtlas::kFormat) + ", \"sheets\": [";
  std::set<std::string> names;
  for (const auto& job : written)
    for (const WrittenSheet& sheet : job) {
      Json head{{"file", sheet.file}, {"w", sheet.w}, {"h", sheet.h}, {"scale", sheet.scale}};
      std::string text = head.dump();
      // Drops the closing brace of the head so that the frames can be appended by hand; the "]}"
      // after the loop closes it again.
      text.pop_back();
      index += std::string(summary.sheets == 0 ? "\n" : ",\n") + text + ", \"frames\": [";
      for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const PlacedFrame& f = sheet.frames[i];
        // A name must be unique over all sheets. The check runs before the index is written, so a
        // duplicate leaves the earlier index as it was.
        for (const std::string& name : f.names)
          if (!names.insert(name).second) throw std::runtime_error("two frames are named " + name);
        index += (i == 0 ? "\n " : ",\n ") + FrameEntry(f).dump();
        ++summary.frames;
      }
      index += "]}";
      stale.erase(options.folder / sheet.file);
      ++summary.sheets;
    }
  index += "\n]}\n";
  const std::filesystem::path indexFile = options.folder / video::ArtAtlas::kIndexName;
  WriteText(indexFile, index);
  stale.erase(indexFile);

  for (const auto& [file, text] : Controllers(content)) {
    const std::filesystem::path path = options.folder / file;
    // Opening a file for writing doesn't create its folders, and a controller's name may contain
    // some.
    std::filesystem::create_directories(path.parent_path());
    WriteText(path, text);
    stale.erase(path);
    ++summary.controllers;
  }
  for (const auto& old : stale) std::filesystem::remove(old);
  return summary;
}

}  // namespace art_synth
