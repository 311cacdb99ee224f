#include "backend/project_file/file_digest.h"

#include <QCryptographicHash>

#include <algorithm>
#include <system_error>

namespace project_file {
namespace {

constexpr QCryptographicHash::Algorithm kAlgorithm = QCryptographicHash::Blake2b_256;

// The names the parts are combined under, in the order of DigestPart.
constexpr const char* kPartNames[kDigestParts] = {"lastUiCfg", "nodeCaches", "results"};

}  // namespace

struct FileDigest::Hashes {
  std::array<std::unique_ptr<QCryptographicHash>, kDigestParts> parts;
  Hashes() {
    for (auto& h : parts) h = std::make_unique<QCryptographicHash>(kAlgorithm);
  }
};

FileDigest::FileDigest() : m_hashes(std::make_unique<Hashes>()) {}

FileDigest::~FileDigest() {
  if (!m_thread.joinable()) return;
  {
    const std::lock_guard lock(m_mutex);
    m_stop = true;
    m_queue.clear();
  }
  m_changed.notify_all();
  m_thread.join();
}

void FileDigest::begin(DigestPart part) {
  if (m_inPart) send();
  m_inPart = true;
  m_filling.part = static_cast<int>(part);
  m_filling.restart = true;
  m_seen[static_cast<std::size_t>(part)] = true;
}

void FileDigest::add(const char* data, qsizetype size) {
  std::vector<char>& bytes = m_filling.bytes;
  while (size > 0) {
    const qsizetype n = std::min(size, kBlockBytes - static_cast<qsizetype>(bytes.size()));
    bytes.insert(bytes.end(), data, data + n);
    data += n;
    size -= n;
    if (static_cast<qsizetype>(bytes.size()) == kBlockBytes) send();
  }
}

void FileDigest::hash(const Block& block) {
  QCryptographicHash& h = *m_hashes->parts[static_cast<std::size_t>(block.part)];
  if (block.restart) h.reset();
  h.addData(QByteArrayView(block.bytes.data(), static_cast<qsizetype>(block.bytes.size())));
}

// The block filled so far goes to the hashing: on this thread while the
// text is small (no thread started yet and the block not full), else to the
// hashing thread, started with the first full block.
void FileDigest::send() {
  Block block;
  block.part = m_filling.part;
  std::swap(block.restart, m_filling.restart);
  block.bytes.swap(m_filling.bytes);
  if (!m_thread.joinable() && static_cast<qsizetype>(block.bytes.size()) < kBlockBytes) {
    hash(block);
    block.bytes.swap(m_filling.bytes);  // its room, for what follows
    m_filling.bytes.clear();
    return;
  }
  if (!m_thread.joinable()) {
    try {
      m_thread = velmora_app::Thread([this] { work(); });
    } catch (const std::system_error&) {
      hash(block);  // no thread to be had: hashed here, as a small text is
      block.bytes.swap(m_filling.bytes);
      m_filling.bytes.clear();
      return;
    }
  }
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [this] { return m_queue.size() < kMostWaiting; });
  m_queue.push_back(std::move(block));
  // The next block fills the room of one hashed already, or its own.
  if (!m_spare.empty()) {
    m_filling.bytes.swap(m_spare.back());
    m_spare.pop_back();
  }
  lock.unlock();
  m_changed.notify_all();
  if (m_filling.bytes.capacity() < static_cast<std::size_t>(kBlockBytes)) m_filling.bytes.reserve(kBlockBytes);
}

void FileDigest::work() {
  while (true) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stop || !m_queue.empty(); });
    if (m_queue.empty()) return;  // stopped, and nothing left
    Block block = std::move(m_queue.front());
    m_queue.pop_front();
    lock.unlock();
    m_changed.notify_all();
    hash(block);
    block.bytes.clear();
    lock.lock();
    m_spare.push_back(std::move(block.bytes));
  }
}

QString FileDigest::text() {
  if (m_inPart) send();
  m_inPart = false;
  if (m_thread.joinable()) {
    {
      const std::lock_guard lock(m_mutex);
      m_stop = true;  // once the blocks waiting are hashed
    }
    m_changed.notify_all();
    m_thread.join();
  }
  QCryptographicHash all(kAlgorithm);
  for (std::size_t p = 0; p < kDigestParts; ++p) {
    all.addData(QByteArrayView(kPartNames[p]));
    all.addData(m_seen[p] ? QByteArrayView(m_hashes->parts[p]->result()) : QByteArrayView("\0", 1));
  }
  return QString::fromLatin1(all.result().toHex());
}

}  // namespace project_file
