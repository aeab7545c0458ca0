/*
 * Finds a service error by walking a small constant table from the front. The pointer handed out
 * refers to that table, so it stays valid for the whole run and the caller never frees it.
 */
#include "core/windows/service_error_code.h"

#include <array>

namespace core {
namespace {

// ServicesMessage compares its key with two of these, VersionErrorMsg and BlockErrorMsg, so a
// renamed key has to change there too.
constexpr std::array<ServiceErrorCode, 5> CODES{{
    {ServiceErrorCode::error_intenet, "ConnectErrorMsg", "Нет подключения к интернету. Попробуйте позже."},
    {ServiceErrorCode::error_buy, "ShopErrorMsg", "Магазин недоступен!"},
    {ServiceErrorCode::error_give, "GoldBarsErrorMsg", "Зарабатывание золотых слитков недоступно!"},
    {ServiceErrorCode::error_version, "VersionErrorMsg", "Необходимо обновить игру!"},
    {ServiceErrorCode::error_block, "BlockErrorMsg", "Ваш аккаунт в игре заблокирован!"},
}};

}  // namespace

const ServiceErrorCode* ServiceErrorCode::Find(std::string_view code) {
    for (const auto& entry : CODES)
        if (entry.code == code) return &entry;
    return nullptr;
}

}  // namespace core
