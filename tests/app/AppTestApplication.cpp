#include "AppTestApplication.h"

#include <utility>

TAppTestApplication& TAppTestApplication::Instance() {
  return *static_cast<TAppTestApplication*>(TOrbApplication::Instance());
}

QStringList TAppTestApplication::TakeErrors() {
  return std::exchange(FErrors, {});
}
