# Compiles small probe files with the include roots that a library of each folder
# sees, and checks that the allowed includes compile and the wrong-way ones are
# refused because the header cannot be found (not for some other reason).
#   cmake -DCXX=... -DINCLUDE=<build>/include -DPROBES=<this folder> -P check.cmake
set(_roots_platform -I${INCLUDE}/platform)
set(_roots_app ${_roots_platform} -I${INCLUDE}/app)
set(_roots_world ${_roots_app} -I${INCLUDE}/world)
set(_roots_guide ${_roots_app} -I${INCLUDE}/guide)
set(_roots_games ${_roots_app} -I${INCLUDE}/games)

# folder | included header | expected
set(_cases
  "platform|platform/ui/form.h|ok"
  "platform|app/spolecne.h|refused"
  "app|app/spolecne.h|ok"
  "app|world/frm_planek.h|refused"
  "app|guide/frm_kralik.h|refused"
  "world|app/zavolej_kralika.h|ok"
  "world|guide/frm_kralik.h|refused"
  "guide|world/frm_planek.h|refused"
  "games|world/frm_planek.h|refused"
  "games|guide/frm_kralik.h|refused")

set(_failed 0)
foreach(_case ${_cases})
  string(REPLACE "|" ";" _f "${_case}")
  list(GET _f 0 _folder)
  list(GET _f 1 _header)
  list(GET _f 2 _expected)
  execute_process(
    COMMAND ${CXX} -std=c++20 -fsyntax-only ${_roots_${_folder}} -DPROBE_HEADER="${_header}" ${PROBES}/probe.cpp
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  if(_expected STREQUAL "ok" AND NOT _rc EQUAL 0)
    message(SEND_ERROR "${_folder} including ${_header} should compile:\n${_out}")
    set(_failed 1)
  elseif(_expected STREQUAL "refused")
    if(_rc EQUAL 0)
      message(SEND_ERROR "${_folder} including ${_header} compiled; the layering should refuse it")
      set(_failed 1)
    elseif(NOT _out MATCHES "No such file or directory")
      message(SEND_ERROR "${_folder} including ${_header} failed for another reason:\n${_out}")
      set(_failed 1)
    endif()
  endif()
endforeach()
if(_failed)
  message(FATAL_ERROR "layering check failed")
endif()
