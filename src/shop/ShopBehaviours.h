// Registers the box panel's and the inventory's components by class name, so the package's templates
// can use them.
#pragma once

void RegisterShopBehaviours();
