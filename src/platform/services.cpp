/*
 * Keeps one pointer to the active services, never null; nested Install guards must end in reverse
 * order.
 */
#include "platform/services.h"

namespace platform {
namespace {

Services empty;
Services* current = &empty;

}  // namespace

Services& Services::Current() {
    return *current;
}

Services::Install::Install(Services& services) : previous_(current) {
    current = &services;
}

Services::Install::~Install() {
    current = previous_;
}

}  // namespace platform
