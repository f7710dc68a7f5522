/*
 * Hands out the running application, which must be a TEditorTestApplication, and empties its error
 * list on reading.
 */
#include "EditorTestApplication.h"

namespace orb {

TEditorTestApplication& TEditorTestApplication::Instance() {
  return *static_cast<TEditorTestApplication*>(TOrbApplication::Instance());
}

QStringList TEditorTestApplication::TakeErrors() {
  return std::exchange(FErrors, {});
}

}  // namespace orb
