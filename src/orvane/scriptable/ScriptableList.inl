// The operations of ScriptableList<T>; included by ScriptableList.h.

namespace Orvane::Scriptable {

template <class T>
size_t ScriptableList<T>::Checked(int index, int limit) {
  if (index < 0 || index >= limit) throw engine::ArgumentOutOfRangeError("index");
  return static_cast<size_t>(index);
}

template <class T>
void ScriptableList<T>::Set(int index, T item) {
  T& slot = list[Checked(index, Count())];
  membership_.Remove(slot);
  membership_.Add(item);
  slot = std::move(item);
  Changed();
}

template <class T>
int ScriptableList<T>::IndexOf(const T& item) const {
  auto it = std::find_if(list.begin(), list.end(), [&](const T& x) { return ItemEqual<T>{}(x, item); });
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

template <class T>
void ScriptableList<T>::Add(T item) {
  Insert(Count(), std::move(item));
}

template <class T>
bool ScriptableList<T>::TryAdd(T item) {
  if (Contains(item)) return false;
  Add(std::move(item));
  return true;
}

template <class T>
void ScriptableList<T>::Insert(int index, T item) {
  size_t at = Checked(index, Count() + 1);
  membership_.Add(item);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
  Changed();
  OnItemCountChanged.Invoke();
  OnItemAdded.Invoke(item);
}

template <class T>
void ScriptableList<T>::AddRange(std::span<const T> items) {
  std::vector<T> added(items.begin(), items.end());
  if (added.empty()) return;
  for (const T& item : added) membership_.Add(item);
  list.insert(list.end(), added.begin(), added.end());
  Changed();
  OnItemCountChanged.Invoke();
  OnItemsAdded.Invoke(added);
}

template <class T>
bool ScriptableList<T>::TryAddRange(std::span<const T> items) {
  std::vector<T> kept;
  for (const T& item : items)
    if (!Contains(item)) kept.push_back(item);
  if (kept.empty()) return false;
  AddRange(kept);
  return true;
}

template <class T>
bool ScriptableList<T>::Remove(T item) {
  int index = Contains(item) ? IndexOf(item) : -1;
  if (index < 0) return false;
  RemoveAt(index);
  return true;
}

template <class T>
void ScriptableList<T>::RemoveAt(int index) {
  size_t at = Checked(index, Count());
  T item = std::move(list[at]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
  Removed(item);
  OnItemCountChanged.Invoke();
  OnItemRemoved.Invoke(item);
  if (list.empty()) OnEmpty.Invoke();
}

template <class T>
bool ScriptableList<T>::RemoveRange(int index, int count) {
  if (index < 0 || count < 0 || index > Count() - count) return false;
  auto first = list.begin() + index;
  std::vector<T> removed(first, first + count);
  list.erase(first, first + count);
  for (const T& item : removed) Removed(item);
  OnItemCountChanged.Invoke();
  OnItemsRemoved.Invoke(removed);
  return true;
}

template <class T>
void ScriptableList<T>::Removed(const T& item) {
  membership_.Remove(item);
  Changed();
}

template <class T>
void ScriptableList<T>::Clear() {
  list.clear();
  membership_.Clear();
  Changed();
  OnCleared.Invoke();
  OnEmpty.Invoke();
}

template <class T>
void ScriptableList<T>::Reset() {
  resetOn = ResetType::SceneLoaded;
  Clear();
}

template <class T>
std::vector<engine::Ref<engine::Object>> ScriptableList<T>::GetAllObjects() const {
  std::vector<engine::Ref<engine::Object>> objects;
  if constexpr (IsRef<T>::value) {
    objects.reserve(list.size());
    for (const T& item : list)
      if (item) objects.emplace_back(item);
  }
  return objects;
}

template <class T>
void ScriptableList<T>::Enable() {
  Clear();
  if (FollowsSceneLoads(resetOn)) FollowSceneLoads(true);
}

}  // namespace Orvane::Scriptable
