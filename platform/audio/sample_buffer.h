// The samples of a clip: to its users a vector of 16-bit samples. A clip read from a file
// can leave them to a loader that runs the first time anything reads or writes them, with
// their count known from the file's header, so a clip nobody plays (the headless program
// plays none) is never decoded while its length is still right.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

class SampleBuffer {
 public:
  using Samples = std::vector<int16_t>;
  using value_type = int16_t;
  using size_type = size_t;
  using iterator = Samples::iterator;
  using const_iterator = Samples::const_iterator;

  SampleBuffer() = default;
  SampleBuffer(Samples samples) : _samples(std::move(samples)) {}
  SampleBuffer(std::initializer_list<int16_t> samples) : _samples(samples) {}
  SampleBuffer(const SampleBuffer& other) : _samples(other.samples()) {}
  SampleBuffer(SampleBuffer&&) noexcept = default;
  SampleBuffer& operator=(const SampleBuffer& other) {
    if (this != &other) Replace(other.samples());
    return *this;
  }
  SampleBuffer& operator=(SampleBuffer&&) noexcept = default;
  SampleBuffer& operator=(Samples samples) {
    Replace(std::move(samples));
    return *this;
  }

  // The loader fills the samples (given empty) when they are first needed; it is
  // expected to give `count` of them.
  void LoadLater(size_t count, std::function<void(Samples&)> loader) {
    _samples.clear();
    _pendingCount = count;
    _loader = std::move(loader);
  }
  bool loaded() const { return !_loader; }
  // The number of samples, without loading them.
  size_t knownSize() const { return _loader ? _pendingCount : _samples.size(); }

  Samples& samples() {
    Load();
    return _samples;
  }
  const Samples& samples() const {
    Load();
    return _samples;
  }
  operator const Samples&() const { return samples(); }

  int16_t& operator[](size_t i) { return samples()[i]; }
  const int16_t& operator[](size_t i) const { return samples()[i]; }
  size_t size() const { return samples().size(); }
  bool empty() const { return knownSize() == 0; }
  int16_t* data() { return samples().data(); }
  const int16_t* data() const { return samples().data(); }
  iterator begin() { return samples().begin(); }
  iterator end() { return samples().end(); }
  const_iterator begin() const { return samples().begin(); }
  const_iterator end() const { return samples().end(); }
  void clear() { Replace({}); }

  friend bool operator==(const SampleBuffer& a, const SampleBuffer& b) { return a.samples() == b.samples(); }
  friend bool operator==(const SampleBuffer& a, const Samples& b) { return a.samples() == b; }

 private:
  void Load() const {
    if (_loader) [[unlikely]] {
      auto loader = std::move(_loader);
      _loader = nullptr;
      loader(_samples);
    }
  }
  void Replace(Samples samples) {
    _loader = nullptr;
    _samples = std::move(samples);
  }
  mutable Samples _samples;
  mutable std::function<void(Samples&)> _loader;
  size_t _pendingCount = 0;
};

}  // namespace engine
