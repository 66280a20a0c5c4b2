#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numeric>

#include "build_config.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "game/core/data_base.h"
#include "game/core/file_replace.h"
#include "game/core/save_file_look.h"
#include "game/core/scrambled_copy.h"

namespace game {

namespace fs = std::filesystem;

bool DataBase::isOpen = false;
bool DataBase::isGlobalOpen = false;
bool DataBase::isSchemaPrepared = false;

namespace {

constexpr const char* kTag = "DataBase";
constexpr const char* kMaster = "main";
constexpr const char* kMasterCopy = "main_org";
constexpr const char* kWorkingSave = "0";
constexpr const char* kGlobal = "gl";
constexpr const char* kBackground = "back";

bool exists(const std::string& path) {
    return engine::FileUtils::instance().isFileExist(path);
}

void removeFile(const std::string& path) {
    ::unlink(path.c_str());
}

std::string slotName(int n) {
    return std::to_string(n);
}

enum class Scramble { kNoSource, kWriteFailed, kWritten };

Scramble scramble(const std::string& src, const std::string& dst) {
    engine::FileData data = engine::FileUtils::instance().getDataFromFile(src);
    if (!data.ok) {
        return Scramble::kNoSource;
    }
    return DataBase::writeScrambledFile(dst, std::move(data.bytes)) ? Scramble::kWritten
                                                                    : Scramble::kWriteFailed;
}

// Lets SQLite roll back a journal left by a crash, so the file alone is consistent again.
void settleJournal(const std::string& path) {
    if (!exists(path + "-journal")) {
        return;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

bool holdsJournal(const std::string& dir) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        std::string name = entry.path().filename().string();
        for (const char* suffix : {"-journal", "-wal"}) {
            size_t len = std::strlen(suffix);
            if (name.size() > len && name.compare(name.size() - len, len, suffix) == 0) {
                return true;
            }
        }
    }
    return false;
}

// What an interrupted replaceFile left beside its target: never complete, never read.
void removeInterruptedWrites() {
    for (const std::string& dir : {DataBase::tmpDir(), DataBase::saveDir()}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (entry.path().extension() == ".new" && !entry.is_directory(ec)) {
                engine::logf(engine::kLogInfo, kTag, "removing the unfinished %s",
                             entry.path().c_str());
                removeFile(entry.path().string());
            }
        }
    }
}

// The master database as shipped, copied out of the assets and unscrambled.
void extractMaster() {
    engine::FileData asset = engine::FileUtils::instance().getDataFromFile(kMaster);
    if (!asset.ok) {
        engine::log(engine::kLogError, kTag, "the asset \"main\" cannot be read");
        return;
    }
    const std::string copy = DataBase::tmpPath(kMasterCopy);
    if (replaceFile(copy, asset.bytes)) {
        DataBase::xorEncodeFile(copy, DataBase::tmpPath(kMaster));
    }
}

// XORs whole blocks of words; the fixed count of the build key lets the compiler vectorise.
template <size_t kWords = 0>
size_t xorBlocks(const std::uint8_t* src, std::uint8_t* dst, size_t n,
                 const std::vector<std::uint64_t>& block) {
    const size_t words = kWords != 0 ? kWords : block.size();
    const size_t blockBytes = words * sizeof(std::uint64_t);
    size_t pos = 0;
    for (; pos + blockBytes <= n; pos += blockBytes) {
        for (size_t w = 0; w < words; ++w) {
            std::uint64_t v;
            std::memcpy(&v, src + pos + w * 8, 8);
            v ^= block[w];
            std::memcpy(dst + pos + w * 8, &v, 8);
        }
    }
    return pos;
}

// Blocks of at least this many bytes keep the loop long; a 12-byte key fills 48 words.
constexpr size_t kMinBlockBytes = 384;
constexpr size_t kBuildKeyWords = 48;

}  // namespace

std::string_view DataBase::buildKey() {
    return {build_config::kDbKey, sizeof(build_config::kDbKey) - 1};
}

std::string DataBase::dataDir() {
    return engine::FileUtils::instance().getWritablePath() + ".data/";
}
std::string DataBase::tmpDir() {
    return dataDir() + ".tmp/";
}
std::string DataBase::saveDir() {
    return dataDir() + ".save/";
}

void DataBase::xorEncode(std::span<const std::uint8_t> in, std::span<std::uint8_t> out,
                         std::string_view key) {
    const size_t n = std::min(in.size(), out.size());
    if (key.empty()) {
        if (in.data() != out.data()) {
            std::memmove(out.data(), in.data(), n);
        }
        return;
    }
    // A block of whole 64-bit words that holds the key a whole number of times (384 bytes
    // for a 12-byte key), so the inner loop needs no index arithmetic per byte.
    const size_t period = std::lcm(key.size(), sizeof(std::uint64_t));
    const size_t blockBytes = period * std::max<size_t>(1, (kMinBlockBytes + period - 1) / period);
    const size_t words = blockBytes / sizeof(std::uint64_t);
    std::vector<std::uint64_t> block(words);
    auto* keyBytes = reinterpret_cast<std::uint8_t*>(block.data());
    for (size_t i = 0; i < blockBytes; ++i) {
        keyBytes[i] = static_cast<std::uint8_t>(key[i % key.size()]);
    }
    const std::uint8_t* src = in.data();
    std::uint8_t* dst = out.data();
    const size_t pos = words == kBuildKeyWords ? xorBlocks<kBuildKeyWords>(src, dst, n, block)
                                               : xorBlocks(src, dst, n, block);
    for (size_t j = 0; pos + j < n; ++j) {
        dst[pos + j] = src[pos + j] ^ keyBytes[j];
    }
}

engine::Bytes DataBase::xorEncode(engine::Bytes data, std::string_view key) {
    xorEncode(data, data, key);
    return data;
}

bool DataBase::xorEncodeFile(const std::string& src, const std::string& dst) {
    return scramble(src, dst) == Scramble::kWritten;
}

bool DataBase::writeScrambledFile(const std::string& path, engine::Bytes bytes) {
    xorEncode(bytes, bytes, buildKey());
    return replaceFile(path, bytes);
}

engine::FileData DataBase::readScrambledFile(const std::string& path) {
    engine::FileData data = engine::FileUtils::instance().getDataFromFile(path);
    if (data.ok) {
        xorEncode(data.bytes, data.bytes, buildKey());
    }
    return data;
}

int DataBase::initDbDir() {
    for (const std::string& dir : {dataDir(), tmpDir(), saveDir()}) {
        struct stat st;
        if (::stat(dir.c_str(), &st) != 0) {
            ::mkdir(dir.c_str(), 0755);
        }
    }
    return 1;
}

int DataBase::init() {
    // A first run enters init once more through the global open; deeper only when the
    // master cannot be extracted, and that must not recurse for ever.
    static int depth = 0;
    if (depth >= 2) {
        return 1;
    }
    ++depth;
    initDbDir();
    removeInterruptedWrites();
    const bool firstRun = !exists(savePath(slotName(0))) && !exists(tmpPath(kWorkingSave)) &&
                          !exists(tmpPath(kGlobal));
    if (firstRun) {
        isSchemaPrepared = true;
        extractMaster();
        createDb();
        createGlobalDb();
        doBackgroundProcess();
    }
    doForegroundProcess();
    if (!isSchemaPrepared) {
        isSchemaPrepared = true;
        createDb();
        createGlobalDb();
    }
    --depth;
    return 1;
}

int DataBase::doForegroundProcess() {
    closeIdleConnection();
    initDbDir();
    // Files behind an open connection are never replaced.
    if (isOpen) {
        engine::log(engine::kLogWarn, kTag, "master connection open: working files kept");
    } else {
        extractMaster();
        const std::string back = savePath(kBackground);
        if (scramble(back, tmpPath(kWorkingSave)) == Scramble::kWritten) {
            removeFile(back);
        }
    }
    if (isGlobalOpen) {
        engine::log(engine::kLogWarn, kTag, "global connection open: global file kept");
    } else {
        xorEncodeFile(savePath(kGlobal), tmpPath(kGlobal));
    }
    return 1;
}

int DataBase::doBackgroundProcess() {
    closeIdleConnection();
    const bool globalKept = encodeGlobalDb() || !exists(tmpPath(kGlobal));
    bool backWritten = false;
    if (isOpen) {
        engine::log(engine::kLogWarn, kTag, "master connection open: working save not scrambled");
    } else {
        settleJournal(tmpPath(kWorkingSave));
        backWritten = scramble(tmpPath(kWorkingSave), savePath(kBackground)) == Scramble::kWritten;
    }
    // The plain folder goes only once everything in it is safely scrambled.
    if (!backWritten || !globalKept || isOpen || isGlobalOpen) {
        return 1;
    }
    if (holdsJournal(tmpDir())) {
        engine::log(engine::kLogWarn, kTag, "a journal is in .tmp/: the folder is kept");
        return 1;
    }
    removeDir(tmpDir());
    return 1;
}

bool DataBase::encodeGlobalDb() {
    if (isGlobalOpen) {
        engine::log(engine::kLogWarn, kTag, "global connection open: not scrambled");
        return false;
    }
    settleJournal(tmpPath(kGlobal));
    const std::string plain = tmpPath(kGlobal), scrambled = savePath(kGlobal);
    // A connection that only read leaves the copy as it was: no rewrite of the whole file.
    if (ScrambledCopy::current(plain, scrambled)) {
        return true;
    }
    switch (scramble(plain, scrambled)) {
        case Scramble::kWriteFailed:
            ScrambledCopy::forget();
            return false;
        case Scramble::kNoSource:
            ScrambledCopy::forget();
            break;
        case Scramble::kWritten:
            ScrambledCopy::written(plain, scrambled);
            break;
    }
    return exists(scrambled);
}

int DataBase::removeDir(const std::string& path) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path, ec)) {
        removeFile(entry.path().string());
    }
    ::rmdir(path.c_str());
    return 1;
}

bool DataBase::saveDbFile(int n) {
    const std::string slot = savePath(slotName(n));
    if (!exists(tmpPath(kWorkingSave))) {
        return exists(slot);
    }
    if (isOpen) {
        engine::log(engine::kLogWarn, kTag, "master connection open: slot not written");
        return false;
    }
    // Replaced in one rename: the old slot stays whole until the new one is complete.
    return scramble(tmpPath(kWorkingSave), slot) == Scramble::kWritten && exists(slot);
}

int DataBase::removeDbFile(int n) {
    const std::string slot = savePath(slotName(n));
    if (exists(slot)) {
        removeFile(slot);
    }
    return exists(slot) ? 0 : 1;
}

bool DataBase::loadDbFile(int n) {
    const SaveFileState state = loadSaveFile(n);
    return state != SaveFileState::kUnavailable && exists(savePath(slotName(n))) &&
           exists(tmpPath(kWorkingSave));
}

SaveFileState DataBase::loadSaveFile(int n) {
    if (isOpen) {
        engine::log(engine::kLogWarn, kTag, "master connection open: slot not loaded");
        return SaveFileState::kUnavailable;
    }
    closeIdleConnection();
    const std::string slot = savePath(slotName(n));
    const std::string working = tmpPath(kWorkingSave);
    // A journal beside the working save belongs to what is there now, never to the slot.
    settleJournal(working);
    removeFile(working + "-journal");
    switch (scramble(slot, working)) {
        case Scramble::kWriteFailed:
            // The working save stays as it was; nothing is mirrored.
            return SaveFileState::kUnavailable;
        case Scramble::kNoSource:
            if (struct stat st; ::stat(slot.c_str(), &st) == 0) {
                return SaveFileState::kUnavailable;  // there, but it cannot be read
            }
            removeFile(working);  // a fresh save is made below
            break;
        case Scramble::kWritten:
            break;
    }
    createDb();
    SaveFileState state = lookAtPlainSaveFile(working);
    if (state == SaveFileState::kMissing) {
        return SaveFileState::kUnavailable;  // the fresh save could not be made
    }
    if (!exists(slot)) {
        state = SaveFileState::kMissing;
    }
    // Slot 0 mirrors the game just loaded, in one rename; it never takes a slot's damage or
    // emptiness over the latest game.
    if (n == 0 ? state != SaveFileState::kDamaged : state == SaveFileState::kGame) {
        scramble(working, savePath(slotName(0)));
    }
    return state;
}

bool DataBase::keepFileAside(const std::string& path, const std::string& suffix,
                             const std::string& what) {
    if (!exists(path)) {
        return true;
    }
    const engine::FileData bytes = engine::FileUtils::readFile(path);
    std::string aside = path + suffix;
    for (int i = 2; exists(aside); ++i) {
        if (bytes.ok && engine::FileUtils::readFile(aside).bytes == bytes.bytes) {
            engine::logf(engine::kLogWarn, kTag, "%s: %s is already kept as %s", what.c_str(),
                         path.c_str(), aside.c_str());
            return true;
        }
        aside = path + suffix + "-" + std::to_string(i);
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        engine::logf(engine::kLogError, kTag, "%s: %s could not be kept aside (%s)", what.c_str(),
                     path.c_str(), std::strerror(errno));
        return false;
    }
    engine::logf(engine::kLogWarn, kTag, "%s: %s is kept as %s", what.c_str(), path.c_str(),
                 aside.c_str());
    return true;
}

}  // namespace game
