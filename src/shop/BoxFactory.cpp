// The box classes by name.
#include "shop/BoxFactory.h"

#include <map>

namespace {

template <class T>
std::unique_ptr<Box_Base> Make() {
  return std::make_unique<T>();
}

// Built on the first call and returned by reference, so the two calls in Create compare iterators
// of the same map.
const std::map<std::string, std::unique_ptr<Box_Base> (*)()>& Classes() {
  static const std::map<std::string, std::unique_ptr<Box_Base> (*)()> classes = {
      {"Box_SUPPLY", &Make<Box_SUPPLY>}, {"Box_CARD", &Make<Box_CARD>},   {"Box_EQUIPMENT", &Make<Box_EQUIPMENT>},
      {"Box_RELIC", &Make<Box_RELIC>},   {"Box_RUNE", &Make<Box_RUNE>},
  };
  return classes;
}

}  // namespace

std::unique_ptr<Box_Base> BoxFactory::Create(const std::string& className) {
  auto it = Classes().find(className);
  return it == Classes().end() ? nullptr : it->second();
}

std::string BoxFactory::ClassNameOf(BoxController::eType type) {
  const std::string name = BoxController::Get_TypeName(type);
  // Without the test, a value that has no name would come out as a bare "Box_" instead of the
  // promised empty text.
  return name.empty() ? "" : "Box_" + name;
}
