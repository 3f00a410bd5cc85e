/*
 * Holds the out-of-line virtual destructor, so handlers can be deleted through RouteHandler.
 */
#include "RouteHandler.h"

RouteHandler::~RouteHandler() = default;
