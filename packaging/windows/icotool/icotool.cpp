// Draws the Windows program's icon at build time: the creature of
// iconpicture.h at the sizes the desktop asks for (title bar, taskbar,
// desktop, large views), one 32-bit picture with its alpha a size, in one
// icon file for the program's resources and its installer. Standard C++
// and zlib only, so that it runs on whatever machine builds the program.
//   quorvexico OUT.ico
#include "packaging/iconpicture.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int sizes[] = {16, 32, 48, 256};

// The largest picture goes as a PNG, as Windows reads it in icons (since
// Vista): some 260 KB as a bitmap, a few KB compressed. The smaller ones
// stay bitmaps, which every Windows reads at every size.
constexpr int pngsize = 256;

// Bytes in the icon file's order, little-endian words, or in a PNG's,
// big-endian ones.
class bytes {
  public:
    void u8(std::uint32_t v) { data_.push_back(static_cast<char>(v & 0xFFu)); }
    void u16(std::uint32_t v) { u8(v), u8(v >> 8); }
    void u32(std::uint32_t v) { u16(v), u16(v >> 16); }
    void u32be(std::uint32_t v) { u8(v >> 24), u8(v >> 16), u8(v >> 8), u8(v); }
    void append(const std::string &more) { data_.insert(data_.end(), more.begin(), more.end()); }
    const std::vector<char> &data() const { return data_; }

  private:
    std::vector<char> data_;
};

// One picture as the icon file keeps it as a bitmap: a header of twice the
// height (the colours, then the mask), the rows from the bottom up in
// blue, green, red, alpha, then the mask of the clear pixels, one bit a
// pixel, each row padded to whole 32-bit words.
std::vector<char> bitmapimage(int size) {
    const std::vector<std::uint32_t> pixels = iconpixels(size);
    const int maskrow = (size + 31) / 32 * 4;
    bytes out;
    out.u32(40);
    out.u32(static_cast<std::uint32_t>(size));
    out.u32(static_cast<std::uint32_t>(size * 2));
    out.u16(1);  // planes
    out.u16(32); // bits a pixel
    out.u32(0);  // no compression
    out.u32(static_cast<std::uint32_t>(size * size * 4 + maskrow * size));
    for (int i = 0; i < 4; ++i)
        out.u32(0); // resolution and palette: none
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x)
            out.u32(pixels[static_cast<std::size_t>(y) * size + x]);
    for (int y = size - 1; y >= 0; --y)
        for (int byte = 0; byte < maskrow; ++byte) {
            std::uint32_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = byte * 8 + bit;
                const bool clear =
                    x >= size || pixels[static_cast<std::size_t>(y) * size + x] >> 24 == 0;
                if (clear) bits |= 0x80u >> bit;
            }
            out.u8(bits);
        }
    return out.data();
}

// A PNG chunk: its length, its kind and contents, and their checksum.
void pngchunk(bytes &out, const std::string &kind, const std::string &contents) {
    out.u32be(static_cast<std::uint32_t>(contents.size()));
    const std::string checked = kind + contents;
    out.append(checked);
    out.u32be(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef *>(checked.data()),
                                               static_cast<uInt>(checked.size()))));
}

// One picture as a PNG: 8-bit red, green, blue and alpha, the rows from the
// top, each after its filter byte (0, none), deflated by zlib.
std::vector<char> pngimage(int size) {
    const std::vector<std::uint32_t> pixels = iconpixels(size);
    std::string rows;
    for (int y = 0; y < size; ++y) {
        rows += '\0';
        for (int x = 0; x < size; ++x) {
            const std::uint32_t word = pixels[static_cast<std::size_t>(y) * size + x];
            for (int shift : {16, 8, 0, 24})
                rows += static_cast<char>(word >> shift & 0xFFu);
        }
    }
    uLongf packedsize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedsize, '\0');
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedsize,
                  reinterpret_cast<const Bytef *>(rows.data()), static_cast<uLong>(rows.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress the PNG picture");
    packed.resize(packedsize);

    bytes header;
    header.u32be(static_cast<std::uint32_t>(size)); // width
    header.u32be(static_cast<std::uint32_t>(size)); // height
    header.u8(8);                                   // bits a channel
    header.u8(6);                                   // red, green, blue, alpha
    header.u8(0);                                   // deflate
    header.u8(0);                                   // filters of PNG's one method
    header.u8(0);                                   // not interlaced
    bytes out;
    out.append("\x89PNG\r\n\x1a\n");
    pngchunk(out, "IHDR", std::string(header.data().begin(), header.data().end()));
    pngchunk(out, "IDAT", packed);
    pngchunk(out, "IEND", "");
    return out.data();
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvexico OUT.ico\n");
        return 2;
    }
    constexpr int count = sizeof sizes / sizeof sizes[0];
    std::vector<std::vector<char>> images;
    try {
        for (int size : sizes)
            images.push_back(size == pngsize ? pngimage(size) : bitmapimage(size));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "quorvexico: %s\n", error.what());
        return 1;
    }

    // The directory: the file's kind (1, an icon) and count, then one entry
    // a picture with its size (0 stands for 256), depth and place.
    bytes head;
    head.u16(0);
    head.u16(1);
    head.u16(count);
    std::uint32_t offset = 6 + 16 * count;
    for (int i = 0; i < count; ++i) {
        head.u8(sizes[i] == 256 ? 0 : sizes[i]);
        head.u8(sizes[i] == 256 ? 0 : sizes[i]);
        head.u8(0); // colours: not a palette picture
        head.u8(0);
        head.u16(1);
        head.u16(32);
        head.u32(static_cast<std::uint32_t>(images[i].size()));
        head.u32(offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }

    std::ofstream file(argv[1], std::ios::binary);
    file.write(head.data().data(), static_cast<std::streamsize>(head.data().size()));
    for (const std::vector<char> &image : images)
        file.write(image.data(), static_cast<std::streamsize>(image.size()));
    if (!file.flush()) {
        std::fprintf(stderr, "quorvexico: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
