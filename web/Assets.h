#pragma once
// The page and its scripts, built into the server: xterm.js is taken from
// the npm registry at build time and embedded with the page, so the server
// needs no files beside it and never reads a path from a request.
#include <cstddef>
#include <string_view>

namespace ombi::web {

struct Asset {
  std::string_view name;
  std::string_view type;  // the Content-Type
  std::string_view body;
};

// Filled by the build (EmbedAssets.cmake).
extern const Asset kAssets[];
extern const size_t kAssetCount;

const Asset* FindAsset(std::string_view name);

}  // namespace ombi::web
