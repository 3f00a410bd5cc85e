# Resource paths of every drawn image, at scales 1 to 4. The drawing program
# knows how to draw each of them; a path it does not know fails the build.
set(_scales "" "@2x" "@3x" "@4x")

# Nine-patch backgrounds of the Imagine style: <folder>/<name>, drawn as
# <name>[@Nx].9.png.
set(_nine_patches)
foreach(_colour green orange red)
    foreach(_state "" -hovered -focused -pressed -checked -checked-hovered -checked-focused
                   -disabled -checked-disabled)
        list(APPEND _nine_patches imagine-assets/${_colour}-button/button-background${_state})
    endforeach()
endforeach()
foreach(_state "" -hovered -pressed -checked -disabled -disabled-checked)
    list(APPEND _nine_patches imagine-assets/tabbutton-background${_state})
endforeach()
foreach(_control textfield textarea combobox)
    list(APPEND _nine_patches
        imagine-assets-mandatory/${_control}-background
        imagine-assets-mandatory/${_control}-background-disabled)
endforeach()

# Plain images: <path>[@Nx].png.
set(_images logo images/close images/view images/ferrowone images/ferrowone_mark
    images/arrow_hover images/external-link images/calendar images/previous images/next images/arrow
    images/clock images/copy images/filter-white images/filter-blue images/drawer images/expand
    images/expand_hover images/collapse images/collapse_hover images/search images/search-light-grey
    images/rotate_right images/rotate_left images/print images/expand_window images/contrast
    images/brightness images/grayscale images/crop images/erase images/approve images/disapprove
    images/verified images/unverified
    images/edit images/close_white images/location images/location_point
    images/notifications images/info_hover images/lock images/photo images/attach_grey images/smile_grey)
foreach(_state "" -hovered -focused -pressed -disabled -checked -checked-hovered -checked-focused
               -checked-pressed -checked-disabled -partially-checked -partially-checked-hovered
               -partially-checked-focused -partially-checked-pressed)
    list(APPEND _images imagine-assets/checkbox-indicator${_state})
endforeach()

# Icons of the "ferrow" theme, one folder per scale (see icons/ferrow/index.theme).
set(_icons next close search check previous first last refresh columns export clear add delete
    approve view drawer config upload edit scanner camera save_photo copy photo print menu up down
    send send_via_email invoice complete available)
# The menus' icons: a badge with the initials of the entry's kind.
set(_badge_icons
    driver truck trailer fuel_card_transaction toll vendor user driver_group
    order_group customer_group order planning location customer carrier ticket
    accident claim inspection vehicle_inspection maintenance accounting settlement deductions
    express_code account quickbooks charges trucks_report dispatch_report released_trailers_report ifta
    movement_history drop_trailer_report mileage-report ai parts services warehouse stock_order
    work_order transition_orders multipoint_inspection calc change_log send_sms
    send_email update terms_and_condition privacy_policy info eld
    tab_general tab_files tab_comments tab_photos tab_charges tab_express_codes tab_fuel_card_transactions tab_stops tab_movements
    tab_maintenances tab_ltl tab_log tab_cargo_dimensions tab_billing tab_bids tab_verification tab_violations pto
    pmi odometer inventory insurance extra_pay trailer_pool tab_cross_reference tab_orders highlighting widgets log
    dispatch hold roll_back void factoring edi load_board api_keys admin)
list(APPEND _icons ${_badge_icons})

set(FERROW_ARTWORK_PATHS)
foreach(_scale IN LISTS _scales)
    foreach(_name IN LISTS _nine_patches)
        list(APPEND FERROW_ARTWORK_PATHS ${_name}${_scale}.9.png)
    endforeach()
    foreach(_name IN LISTS _images)
        list(APPEND FERROW_ARTWORK_PATHS ${_name}${_scale}.png)
    endforeach()
endforeach()
foreach(_folder 20x20 20x20@2 20x20@3 20x20@4)
    foreach(_name IN LISTS _icons)
        list(APPEND FERROW_ARTWORK_PATHS icons/ferrow/${_folder}/${_name}.png)
    endforeach()
endforeach()
