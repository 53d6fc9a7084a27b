// Anchor of the business library, so that it links while its areas are still empty.
namespace kavrol {
int businessLayerAnchor() { return 0; }
}  // namespace kavrol
