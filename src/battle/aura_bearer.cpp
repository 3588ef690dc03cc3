/*
 * Keeps a target's aura and its row of icons in step, and gives targets without a lasting
 * electro-charged effect a default that ends at once.
 */
#include "battle/aura_bearer.h"

#include "battle/reactions.h"
#include "platform/platform.h"

namespace tupsanor {

REGISTER_TYPE(AuraBearer, Behaviour);

void AuraBearer::Describe(Type<AuraBearer>& type) {
  type.Watch("elementsOnBody", &AuraBearer::elementsOnBody)
      .Watch("elementTimer", &AuraBearer::elementTimer);
}

void AuraBearer::SetElementsOnBody(Elements elements) {
  elementsOnBody = std::move(elements);
  // Passes the stored member, because `elements` has been moved from by now.
  元素反应管理器::ElementLogoUpdate(ElementLogoColumn, elementsOnBody);
}

Routine AuraBearer::Electro_Charged(float /*hurtValue*/) { co_return; }

}  // namespace tupsanor
