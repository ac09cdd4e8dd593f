/*
 * Finds a built-in asset by its exact name, or gives nullptr.
 */
#include "web/Assets.h"

namespace ombi::web {

const Asset* FindAsset(std::string_view name) {
  for (size_t i = 0; i < kAssetCount; ++i)
    if (kAssets[i].name == name) return &kAssets[i];
  return nullptr;
}

}  // namespace ombi::web
