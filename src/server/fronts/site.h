#pragma once
/// What the server answers at its addresses, whichever front a request comes through: api/index2.php goes to the
/// handler, images/avatar/ and images/actions/ to their picture folders, anything else is not found.
#include "server/fronts/picture_folder.h"
#include "server/handler/handler.h"

#include <string>
#include <string_view>

namespace server {

struct SiteReply {
    int status = 0;
    std::string body;
    std::string contentType;
};

class Site {
  public:
    Site(Handler& handler, PictureFolder avatars, PictureFolder promotions)
        : handler_(handler), avatars_(std::move(avatars)), promotions_(std::move(promotions)) {}

    /// `target` is the path with its query, as "/facebook/api/index2.php?method=version". Any path prefix is taken,
    /// so the same server answers under whatever base address the game is given.
    SiteReply Get(std::string_view target) const;

  private:
    Handler& handler_;
    PictureFolder avatars_;
    PictureFolder promotions_;
};

}  // namespace server
