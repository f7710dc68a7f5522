#include "EditorTestApplication.h"

TEditorTestApplication& TEditorTestApplication::Instance() {
  return *static_cast<TEditorTestApplication*>(TOrbApplication::Instance());
}

QStringList TEditorTestApplication::TakeErrors() {
  return std::exchange(FErrors, {});
}
