#include "app/app_classes.h"

#include "app/index/index.h"
#include "framework/reflect/reflect.h"

namespace yumo {

void registerAppClasses() {
    Reflect::add<index::Index>();
}

}  // namespace yumo
