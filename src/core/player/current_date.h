#pragma once
/// The wall clock's Unix time in whole seconds, as the records store it.
namespace core {

int GetCurrentDate();

}  // namespace core
