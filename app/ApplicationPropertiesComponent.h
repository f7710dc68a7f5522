// The component-stream view of a form's application-properties component: its title.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/Component.h"

namespace orb {

class TApplicationProperties;

class TApplicationPropertiesComponent : public TComponent {
 public:
  // Joins `owner`'s components under the object name of `properties`, which must outlive it.
  TApplicationPropertiesComponent(TComponent* owner, TApplicationProperties* properties);

  std::string_view ClassName() const override { return "TApplicationProperties"; }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  static const TPublishedProperties& ClassProperties();

  std::string Title() const;
  void SetTitle(std::string_view value);

 private:
  TApplicationProperties* FProperties;
};

}  // namespace orb
