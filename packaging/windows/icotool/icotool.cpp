// Draws the Windows program's icon at build time: the creature of
// iconpicture.h at the sizes the desktop asks for (title bar, taskbar,
// desktop, large views), one 32-bit picture with its alpha a size, in one
// icon file for the program's resources. Standard C++ only, so that it runs
// on whatever machine builds the program.
//   quorvexico OUT.ico
#include "packaging/iconpicture.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr int sizes[] = {16, 32, 48, 256};

// Bytes in the icon file's order: little-endian words.
class bytes {
  public:
    void u8(std::uint32_t v) { data_.push_back(static_cast<char>(v & 0xFFu)); }
    void u16(std::uint32_t v) { u8(v), u8(v >> 8); }
    void u32(std::uint32_t v) { u16(v), u16(v >> 16); }
    const std::vector<char> &data() const { return data_; }

  private:
    std::vector<char> data_;
};

// One picture as the icon file keeps it: a bitmap header of twice the
// height (the colours, then the mask), the rows from the bottom up in
// blue, green, red, alpha, then the mask of the clear pixels, one bit a
// pixel, each row padded to whole 32-bit words.
std::vector<char> iconimage(int size) {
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

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorvexico OUT.ico\n");
        return 2;
    }
    constexpr int count = sizeof sizes / sizeof sizes[0];
    std::vector<std::vector<char>> images;
    for (int size : sizes)
        images.push_back(iconimage(size));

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
