// Binding the store's templates: parts found by path under an instance, and button handlers.
#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/ui/Button.h"

namespace store_views {

void Report_Missing(engine::Object* root, const std::string& path);

/// The component of type T on the part at the path; false (logged) when the part or component is missing.
template <class T>
bool Find(engine::Object* root, const std::string& path, T*& out) {
  engine::Object* part = root ? root->FindChild(path) : nullptr;
  out = part ? part->GetComponent<T>() : nullptr;
  if (!out) Report_Missing(root, path);
  return out != nullptr;
}

/// The part at the path; false (logged) when missing.
bool Find(engine::Object* root, const std::string& path, engine::Object*& out);
/// Adds the handler to the button at the path; false (logged) when there is none.
bool OnClick(engine::Object* root, const std::string& path, std::function<void()> handler);

}  // namespace store_views
