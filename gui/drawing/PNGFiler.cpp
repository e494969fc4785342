/*
 * Decodes a PNG held in memory into a bitmap, one row at a time. Reading checks the signature and
 * header, sizes the target, picks up a gamma on the way to the first IDAT chunk and then decodes
 * the rows. These steps share one chunk cursor that only moves forward, so their order is fixed.
 * Compressed bytes pass through the inflater, the row filters and the gamma table before they
 * reach the target. Input that runs short or has an unsupported header is reported by throwing
 * EBitmap.
 */
#include "gui/drawing/PNGFiler.h"

#include "gui/drawing/Bitmap.h"

#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

#define ZLIB_CONST
#include <zlib.h>

namespace lumaris::gui {
namespace {

using Byte = std::uint8_t;
using GammaTable = std::array<Byte, 256>;

constexpr std::array<Byte, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Atomic because one thread may set it while another is decoding.
std::atomic<float> gammaFactor{1.0f};

[[noreturn]] void throwInvalid() {
    throw EBitmap("Invalid PNG image");
}

bool hasSignature(ByteSpan file) {
    return file.size() >= signature.size() && std::ranges::equal(file.first(signature.size()), signature);
}

/// Removes `count` bytes from the front of `bytes`, which must have that many.
ByteSpan take(ByteSpan& bytes, std::size_t count) {
    // Chunk lengths come from the file and can claim up to 4 GiB, so each one is checked here
    // against what is left before a span is formed.
    if (count > bytes.size())
        throwInvalid();
    // The exchange returns the span as it was, whose front is the result, while `bytes` itself
    // moves past it.
    return std::exchange(bytes, bytes.subspan(count)).first(count);
}

std::uint32_t takeBigEndian(ByteSpan& bytes) {
    std::uint32_t value = 0;
    for (const Byte byte : take(bytes, sizeof(value)))
        value = value << 8 | byte;
    return value;
}

/// Walks the chunks that follow the signature.
class ChunkReader {
public:
    explicit ChunkReader(ByteSpan chunks) : unread_(chunks) { readChunk(); }

    bool isAt(std::string_view type) const { return std::ranges::equal(type_, type); }
    ByteSpan data() const { return data_; }

    // Reading a chunk stops before its checksum, so that is skipped first. Moving on from the last
    // chunk in the file throws, which ends loops that never meet the chunk they look for.
    void nextChunk() {
        take(unread_, checksumBytes);
        readChunk();
    }

private:
    static constexpr std::size_t typeBytes = 4;
    static constexpr std::size_t checksumBytes = 4;

    void readChunk() {
        const std::uint32_t length = takeBigEndian(unread_);
        type_ = take(unread_, typeBytes);
        data_ = take(unread_, length);
    }

    // All three are views into the caller's file, which must therefore outlive the reader.
    ByteSpan unread_;
    ByteSpan type_;
    ByteSpan data_;
};

/// Inflates the data of a run of IDAT chunks, starting with the current chunk.
class Inflater {
public:
    explicit Inflater(ChunkReader& chunks) : chunks_(chunks) {
        // The input is in place before inflateInit, which may look at it. If either step throws,
        // the destructor does not run, so inflateEnd is never called on a stream that was not set
        // up.
        feedInput();
        if (inflateInit(&state_) != Z_OK)
            throwInvalid();
    }

    ~Inflater() { inflateEnd(&state_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Fills all of `bytes` or throws. The compressed stream ignores chunk borders, so one row may
    // draw on several IDAT chunks, and one chunk may serve many rows.
    void read(std::span<Byte> bytes) {
        state_.next_out = bytes.data();
        state_.avail_out = static_cast<uInt>(bytes.size());
        while (state_.avail_out > 0) {
            // Inflate first: zlib may still hold output after it has taken the last of the input.
            const int result = inflate(&state_, Z_SYNC_FLUSH);
            // With no input left, Z_BUF_ERROR is a request for more rather than a sign of damage.
            // The end of the stream is accepted only if it came with the last byte asked for.
            if (result == Z_BUF_ERROR && state_.avail_in == 0) {
                chunks_.nextChunk();
                feedInput();
            } else if (result != Z_OK && (result != Z_STREAM_END || state_.avail_out > 0)) {
                throwInvalid();
            }
        }
    }

private:
    void feedInput() {
        if (!chunks_.isAt("IDAT"))
            throwInvalid();
        state_.next_in = chunks_.data().data();
        state_.avail_in = static_cast<uInt>(chunks_.data().size());
    }

    ChunkReader& chunks_;
    z_stream state_{};
};

struct ImageFormat {
    int width;
    int height;
    std::size_t bytesPerPixel;
};

ImageFormat readFormat(const ChunkReader& chunks) {
    constexpr Byte trueColour = 2;
    constexpr Byte trueColourWithAlpha = 6;
    // Keeps a damaged header from asking for gigabytes, and pixel indices within an int.
    constexpr std::uint64_t maximumPixels = 1 << 24;

    if (!chunks.isAt("IHDR"))
        throwInvalid();
    ByteSpan header = chunks.data();
    const std::uint64_t width = takeBigEndian(header);
    const std::uint64_t height = takeBigEndian(header);
    std::array<Byte, 5> fields{};
    std::ranges::copy(take(header, fields.size()), fields.begin());
    const auto [bitDepth, colourType, compression, filterMethod, interlace] = fields;

    // Both factors are below 2^32, so the 64-bit product cannot overflow. A zero side makes it 0
    // and is rejected; 4096 x 4096 is exactly the limit.
    const bool sizeFits = width * height > 0 && width * height <= maximumPixels;
    const bool isTrueColour = colourType == trueColour || colourType == trueColourWithAlpha;
    if (!sizeFits || !isTrueColour || bitDepth != 8 || compression != 0 || filterMethod != 0 || interlace != 0)
        throw EBitmap("Unsupported PNG format");
    return {static_cast<int>(width), static_cast<int>(height), colourType == trueColour ? 3u : 4u};
}

/// Moves on to the first IDAT chunk and returns the exponent that the chunks on the way ask for.
float readGammaExponent(ChunkReader& chunks) {
    constexpr float gammaUnit = 0.00001f;
    constexpr float screenGamma = 2.2f;
    std::uint32_t storedGamma = 0;
    // The first gAMA chunk with a value other than 0 counts, and later ones are passed over.
    for (; !chunks.isAt("IDAT"); chunks.nextChunk()) {
        if (chunks.isAt("IEND"))
            throwInvalid();
        if (ByteSpan data = chunks.data(); chunks.isAt("gAMA") && storedGamma == 0)
            storedGamma = takeBigEndian(data);
    }
    // A stored 45455 means a gamma of 0.45455; times 2.2 that is about 1, so the exponent is about
    // 1 and the levels hardly change. Without a stored gamma the factor is not applied either.
    return storedGamma == 0 ? 1.0f : 1 / (static_cast<float>(storedGamma) * gammaUnit * screenGamma) * gammaFactor;
}

/// The last table is kept, since the images of an editor share one exponent. Hosts may open editors on several threads.
GammaTable gammaTableFor(float exponent) {
    static std::mutex mutex;
    // Starts at a value that no positive exponent comes close to, so the first such call fills the
    // table.
    static float currentExponent = -1;
    static GammaTable table;

    const std::scoped_lock lock(mutex);
    if (std::abs(exponent - currentExponent) > std::numeric_limits<float>::epsilon()) {
        currentExponent = exponent;
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = static_cast<Byte>(std::pow(static_cast<float>(i) * 0.003921569f, exponent) * 255);
    }
    // Returns a copy, made while the lock is still held, so another thread can refill the table
    // during decoding.
    return table;
}

// Picks the neighbour closest to left + up - upLeft; ties go to left, then up. For left 10, up 20
// and upLeft 12 the distances are 8, 2 and 6, so the result is 20.
int paethPredictor(int left, int up, int upLeft) {
    const int fromLeft = std::abs(up - upLeft);
    const int fromUp = std::abs(left - upLeft);
    const int fromUpLeft = std::abs(left + up - 2 * upLeft);
    if (fromLeft <= fromUp && fromLeft <= fromUpLeft)
        return left;
    return fromUp <= fromUpLeft ? up : upLeft;
}

/// Reads rows and undoes their filters. Both buffers start with one pixel of zeros, the left neighbour of the first.
class ScanlineReader {
public:
    ScanlineReader(ChunkReader& chunks, const ImageFormat& format)
        : inflater_(chunks), pixelBytes_(format.bytesPerPixel),
          current_(pixelBytes_ * (static_cast<std::size_t>(format.width) + 1)), previous_(current_) {}

    std::span<const Byte> next() {
        std::swap(current_, previous_);
        // The filter byte lands in the last byte of the zero padding, which puts the pixels right
        // behind it. With 4 bytes per pixel it is at index 3 and the row starts at 4.
        const auto filterAndRow = std::span(current_).subspan(pixelBytes_ - 1);
        inflater_.read(filterAndRow);
        // Putting the zero back matters, because that byte is part of the left neighbour of the
        // first pixel.
        unfilter(static_cast<Filter>(std::exchange(filterAndRow.front(), Byte{0})));
        return filterAndRow.subspan(1);
    }

private:
    // The order gives the values 0 to 4 that a PNG file stores in front of its rows.
    enum class Filter : Byte { none, sub, up, average, paeth };

    void unfilter(Filter filter) {
        switch (filter) {
        case Filter::sub: return addPrediction([](int left, int, int) { return left; });
        case Filter::up: return addPrediction([](int, int up, int) { return up; });
        case Filter::average: return addPrediction([](int left, int up, int) { return (left + up) >> 1; });
        case Filter::paeth:
            return addPrediction([](int left, int up, int upLeft) { return paethPredictor(left, up, upLeft); });
        case Filter::none: return;
        }
    }

    template <typename Predictor>
    void addPrediction(Predictor predict) {
        const std::span row(current_);
        const std::span above(previous_);
        const std::size_t step = pixelBytes_;
        // Must run from left to right, since the left neighbour has to be restored already. Sums
        // wrap at 256, as the filters require: 200 + 100 gives 44.
        for (std::size_t i = step; i < row.size(); ++i)
            row[i] = static_cast<Byte>(row[i] + predict(row[i - step], above[i], above[i - step]));
    }

    Inflater inflater_;
    std::size_t pixelBytes_;
    std::vector<Byte> current_;
    std::vector<Byte> previous_;
};

void readPixels(ChunkReader& chunks, const ImageFormat& format, const GammaTable& gamma, Bitmap& target) {
    const bool storesAlpha = format.bytesPerPixel == sizeof(Colour);
    ScanlineReader scanlines(chunks, format);
    std::vector<Colour> colours(static_cast<std::size_t>(format.width));
    Byte lowestAlpha = fullAlpha;
    for (int y = 0; y < format.height; ++y) {
        auto bytes = scanlines.next();
        for (Colour& colour : colours) {
            // Alpha is linear coverage, so it bypasses the gamma table.
            colour = {gamma[bytes[0]], gamma[bytes[1]], gamma[bytes[2]], storesAlpha ? bytes[3] : Byte{fullAlpha}};
            lowestAlpha = std::min(lowestAlpha, colour.a);
            bytes = bytes.subspan(format.bytesPerPixel);
        }
        target.setRow(y, colours);
    }
    // Judged by the pixels, so an image that stores alpha but is 255 throughout counts as opaque.
    target.hasAlpha = lowestAlpha < fullAlpha;
}

} // namespace

void PNGFiler::setGammaFactor(float factor) {
    gammaFactor = factor;
}

void PNGFiler::read(ByteSpan file) {
    if (!hasSignature(file))
        throw EBitmap("Invalid PNG signature");
    ChunkReader chunks(file.subspan(signature.size()));
    const ImageFormat format = readFormat(chunks);
    // The size is set before any pixel is decoded, so a file that fails later has already changed
    // the target.
    target_.setSize(format.width, format.height);
    const GammaTable gamma = gammaTableFor(readGammaExponent(chunks));
    readPixels(chunks, format, gamma, target_);
}

std::unique_ptr<BitmapFiler> PNGFilerFactory::create(Bitmap& target, ByteSpan file) const {
    return hasSignature(file) ? std::make_unique<PNGFiler>(target) : nullptr;
}

} // namespace lumaris::gui
