#pragma once

// The demo companies and sign-ins that `ferrow-localserver --demo` seeds (the
// README lists them too). Tests sign in with these.
namespace DemoAccounts {

inline constexpr char password[] = "Demo#2026";             // every account below but newPassword
inline constexpr char temporaryPassword[] = "Welcome#2026"; // newPassword's, until it sets a new one

// Tenant ids: what "tenant" carries in a sign-in and "X-Tenant-ID" afterwards.
inline constexpr char northwind[] = "northwind";   // Northwind Freight Lines
inline constexpr char blueCanyon[] = "bluecanyon"; // Blue Canyon Logistics

inline constexpr char owner[] = "owner@example.com";                       // both tenants: the tenant choice
inline constexpr char admin[] = "admin@northwind.example.com";             // type 4 Administrator
inline constexpr char custom[] = "custom@northwind.example.com";           // type 0 Custom User
inline constexpr char coordinator[] = "coordinator@northwind.example.com"; // type 1 Coordinator
inline constexpr char safety[] = "safety@northwind.example.com";           // type 2 Safety
inline constexpr char accounting[] = "accounting@northwind.example.com";   // type 3 Accounting
inline constexpr char trial[] = "trial@northwind.example.com";             // type 5 Trial
inline constexpr char shop[] = "shop@northwind.example.com";               // type 6 Shop User
inline constexpr char manager[] = "manager@northwind.example.com";         // type 7 Manager
inline constexpr char dataEntry[] = "dataentry@northwind.example.com";     // type 8 Data Entry
inline constexpr char twoFactor[] = "twofactor@northwind.example.com";     // asks for a two-factor code
inline constexpr char newPassword[] = "newpassword@northwind.example.com"; // must set a new password
inline constexpr char policies[] = "policies@northwind.example.com";       // must accept the policies
inline constexpr char blueCanyonDispatcher[] = "dispatch@bluecanyon.example.com"; // Blue Canyon only
inline constexpr char blueCanyonAdmin[] = "admin@bluecanyon.example.com"; // Administrator of Blue Canyon only
inline constexpr char serviceOperator[] = "operator@example.com"; // the service's staff: user id 0 at Northwind

} // namespace DemoAccounts
