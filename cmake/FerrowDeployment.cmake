# Values that belong to an installation rather than to the code. Each one is a
# cache variable giving the build's default; at run time an environment
# variable of the same name overrides it (read in DeploymentSettings only).
set(FERROW_SERVICE_HOST "app.ferrowone.com" CACHE STRING
    "Default service host (bare host name or URL with scheme)")
set(FERROW_PACKET_KEY_SEED "6b0f3a9d24e1c87f5a3d9e0b71c4f28a93d6e15b0c7a4f82e9b3d5106ac8f7e2" CACHE STRING
    "Key seed of the service's secret packets: 32 bytes as 64 hexadecimal digits")
set(FERROW_PACKET_KEY_SUFFIX "a4c91e07d3" CACHE STRING
    "Key suffix of the service's secret packets: 5 bytes as 10 hexadecimal digits")
set(FERROW_CRASH_REPORT_HOST "" CACHE STRING
    "Host that receives crash reports; empty sends none")
set(FERROW_ANALYTICS_HOST "" CACHE STRING
    "Host of the analytics measurement protocol; empty sends nothing")
set(FERROW_UPDATE_FEED "" CACHE STRING
    "Folder or URL of the update package feed; empty finds no update")
set(FERROW_APPLICATION_ID "com.talvianlogistics.ferrowone" CACHE STRING
    "Application identifier: reverse-domain name of the organization's domain and the product word")
set(FERROW_WEBSITE_HOST "www.ferrowone.com" CACHE STRING
    "Host of the product's public web site (terms, privacy policy)")
set(FERROW_MAP_SERVICES_HOST "" CACHE STRING
    "Host of the map services (routing, geocoding, reports) of both map providers; empty: the service host")
set(FERROW_ELD_PORTAL_HOST "https://eld.ferrowone.com" CACHE STRING
    "Web origin of the ELD provider's portal, used when a provider account names no host")
set(FERROW_QUICKBOOKS_HOST "" CACHE STRING
    "Base address of the QuickBooks Online API; empty: the service host with /qbo")
set(FERROW_QUICKBOOKS_SANDBOX_HOST "" CACHE STRING
    "Base address of the QuickBooks Online sandbox API; empty: the service host with /qbo-sandbox")

# Settings of the build itself.
set(FERROW_BUILD_NUMBER 1840 CACHE STRING "Build number shown after the version")
set(FERROW_COPYRIGHT "Copyright (c) 2026 Talvian Logistics. All rights reserved." CACHE STRING
    "Copyright line shown in the About dialog")
