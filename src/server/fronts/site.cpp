/*
 * Routes a request target to the handler or to a picture folder and gives the result a status and
 * a content type. The query is split off first and the path is matched by its ending, so a prefix
 * makes no difference. An empty answer from the handler still goes out as 200.
 */
#include "server/fronts/site.h"

namespace server {
namespace {

constexpr int OK = 200;
constexpr int NOT_FOUND = 404;
constexpr std::string_view API_PATH = "/api/index2.php";
constexpr std::string_view AVATAR_FOLDER = "/images/avatar/";
constexpr std::string_view PROMOTION_FOLDER = "/images/actions/";
constexpr std::string_view TEXT_TYPE = "text/plain; charset=utf-8";
constexpr std::string_view PICTURE_TYPE = "image/png";

/// The file name after the folder part of the path, when the path ends in that folder and one plain name.
std::optional<std::string_view> FileIn(std::string_view path, std::string_view folder) {
    // The last occurrence counts: "/facebook/images/avatar/avatar7.png" leaves "avatar7.png".
    const std::size_t at = path.rfind(folder);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view name = path.substr(at + folder.size());
    if (name.find('/') != std::string_view::npos) return std::nullopt;
    return name;
}

}  // namespace

SiteReply Site::Get(std::string_view target) const {
    const std::size_t mark = target.find('?');
    const std::string_view path = target.substr(0, mark);
    const std::string_view query = mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
    if (path.ends_with(API_PATH)) return {OK, handler_.Answer(query), std::string(TEXT_TYPE)};
    for (const auto& [folder, pictures] :
         {std::pair{AVATAR_FOLDER, &avatars_}, std::pair{PROMOTION_FOLDER, &promotions_}}) {
        const auto name = FileIn(path, folder);
        if (!name) continue;
        if (auto picture = pictures->Read(*name)) return {OK, std::move(*picture), std::string(PICTURE_TYPE)};
        // A path ends in one folder at most, so an unreadable picture goes straight to the 404.
        break;
    }
    return {NOT_FOUND, "not found", std::string(TEXT_TYPE)};
}

}  // namespace server
