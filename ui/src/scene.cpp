#include "ui/scene.hpp"

namespace ui {

void Scene::clear() {
    order_.clear();
    quads_.clear();
    shadows_.clear();
    mono_.clear();
    poly_.clear();
    underlines_.clear();
    paths_.clear();
}

namespace {
template <class T>
std::uint32_t append(std::vector<T>& list, T value) {
    list.push_back(std::move(value));
    return static_cast<std::uint32_t>(list.size() - 1);
}
}  // namespace

void Scene::push(const Quad& q) { order_.push_back({PrimitiveKind::Quad, append(quads_, q)}); }
void Scene::push(const Shadow& s) { order_.push_back({PrimitiveKind::Shadow, append(shadows_, s)}); }
void Scene::push(const MonochromeSprite& s) { order_.push_back({PrimitiveKind::MonochromeSprite, append(mono_, s)}); }
void Scene::push(const PolychromeSprite& s) { order_.push_back({PrimitiveKind::PolychromeSprite, append(poly_, s)}); }
void Scene::push(const Underline& u) { order_.push_back({PrimitiveKind::Underline, append(underlines_, u)}); }
void Scene::push(Path&& p) { order_.push_back({PrimitiveKind::Path, append(paths_, std::move(p))}); }

}  // namespace ui
