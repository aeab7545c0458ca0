// Rewrites a baked PNG in place with every row left unfiltered, its pixels and size the same. The SVG renderer
// filters most rows of our art with the Paeth predictor, which is much of a picture's decoding time in the game;
// our flat, smoothly shaded art compresses about as well without any filter and then decodes in about half the
// time. A PNG of another kind (a palette, fewer or more bits a channel, interlaced, a transparent colour) is left
// as it is.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

/// The rows of one PNG as the file holds them, with what is needed to write them again.
struct Read {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~Read() { png_destroy_read_struct(&png, &info, nullptr); }
};

struct Write {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~Write() { png_destroy_write_struct(&png, &info); }
};

bool Rewritable(png_structp png, png_infop info) {
    return png_get_bit_depth(png, info) == 8 && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
           (png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB ||
            png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB_ALPHA) &&
           png_get_valid(png, info, PNG_INFO_tRNS) == 0;
}

/// 0 when rewritten or left as it is, 1 on an error, said on the standard error.
int Repack(const std::filesystem::path& path) {
    const File in(std::fopen(path.c_str(), "rb"));
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 1;
    }
    Read read;
    read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (read.png) read.info = png_create_info_struct(read.png);
    if (!read.info) return 1;
    if (setjmp(png_jmpbuf(read.png))) {
        std::fprintf(stderr, "cannot decode %s\n", path.c_str());
        return 1;
    }
    png_init_io(read.png, in.get());
    png_read_png(read.png, read.info, PNG_TRANSFORM_IDENTITY, nullptr);
    if (!Rewritable(read.png, read.info)) return 0;

    // Written beside it first, so that a failure leaves the picture as it was.
    const std::filesystem::path written = path.string() + ".repacking";
    {
        const File out(std::fopen(written.c_str(), "wb"));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", written.c_str());
            return 1;
        }
        Write write;
        write.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (write.png) write.info = png_create_info_struct(write.png);
        if (!write.info) return 1;
        if (setjmp(png_jmpbuf(write.png))) {
            std::fprintf(stderr, "cannot encode %s\n", written.c_str());
            std::error_code ignored;
            std::filesystem::remove(written, ignored);
            return 1;
        }
        png_init_io(write.png, out.get());
        png_set_IHDR(write.png, write.info, png_get_image_width(read.png, read.info),
                     png_get_image_height(read.png, read.info), 8, png_get_color_type(read.png, read.info),
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color_16p background = nullptr;
        if (png_get_bKGD(read.png, read.info, &background) != 0) png_set_bKGD(write.png, write.info, background);
        png_set_filter(write.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(write.png, 9);
        png_write_info(write.png, write.info);
        png_write_image(write.png, png_get_rows(read.png, read.info));
        png_write_end(write.png, nullptr);
    }
    std::error_code error;
    std::filesystem::rename(written, path, error);
    if (error) {
        std::fprintf(stderr, "cannot replace %s: %s\n", path.c_str(), error.message().c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURE.png\n", argc > 0 ? argv[0] : "repack-png");
        return 2;
    }
    return Repack(argv[1]);
}
