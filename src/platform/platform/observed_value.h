#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ledgerdesk {

// An observer's hold on what it observes: the observer is told nothing more
// once the hold goes. A screen keeps one per value it shows, so that a value
// that outlives the screen never calls into it.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
  Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    End();
    end_ = std::exchange(other.end_, nullptr);
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { End(); }

 private:
  void End() {
    if (end_) std::exchange(end_, nullptr)();
  }

  std::function<void()> end_;
};

// A value that tells its observers every change, as a cell table tells the
// grids that show it: what shows the value cannot lag behind it. An
// observer neither subscribes nor unsubscribes while it is told; it may set
// the value again (to what it already is, which tells nobody).
template <typename T>
class ObservedValue {
 public:
  using Observer = std::function<void(const T&)>;

  ObservedValue() = default;
  explicit ObservedValue(T value) : value_(std::move(value)) {}
  ObservedValue(const ObservedValue&) = delete;
  ObservedValue& operator=(const ObservedValue&) = delete;

  const T& Get() const { return value_; }

  // Replaces the value; the observers hear of it unless it stays the same,
  // or once a hold ends (Held).
  void Set(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    if (holds_ == 0) Tell();
  }

  // Holds the observers' notices back for as long as it lives or until
  // Release: then they hear the value once, if it changed meanwhile. For a
  // change that is to be shown only once the user was told of it.
  class Held {
   public:
    explicit Held(ObservedValue& held) : held_(&held), before_(held.value_) { ++held.holds_; }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { Release(); }

    void Release() {
      if (held_ == nullptr) return;
      ObservedValue& held = *std::exchange(held_, nullptr);
      if (--held.holds_ == 0 && !(held.value_ == before_)) held.Tell();
    }

   private:
    ObservedValue* held_;
    T before_;
  };
  [[nodiscard]] Held HoldNotices() { return Held(*this); }

  // The observer is told the value at once and then every change, until
  // the subscription goes.
  [[nodiscard]] Subscription Follow(Observer observer) {
    observer(value_);
    const int id = ++lastId_;
    observers_.emplace_back(id, std::move(observer));
    return Subscription([this, id] {
      std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
    });
  }

 private:
  void Tell() {
    for (const auto& [id, observer] : observers_) observer(value_);
  }

  T value_{};
  int holds_ = 0;
  int lastId_ = 0;
  std::vector<std::pair<int, Observer>> observers_;
};

}  // namespace ledgerdesk
