; SPDX-FileCopyrightText: 2026 The Soratoko developers
;
; SPDX-License-Identifier: GPL-3.0-or-later

; The Windows installer, in Japanese. Made by packaging/windows/make_packages.sh:
;   makensis -DSTAGE=<installed files> -DOUTFILE=<setup.exe> -DVERSION=3.2.0 soratoko.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!define MUI_CUSTOMFUNCTION_GUIINIT widenButtons
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.widenButtons

!define PRODUCT "ソラトコ"
!define MAKER "ソラトコ 問題用紙"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Soratoko"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Soratoko"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} セットアップ"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "The Soratoko developers (GPL-3.0-or-later)"

; Japanese captions such as インストール(I) and アンインストール(U) are wider
; than the dialog's own buttons: Back, Next and Cancel are widened, each
; moving to the left by as much as the buttons right of it grew.
!define WIDEN_DLU 24
!macro WidenButtons
  System::Call '*(i ${WIDEN_DLU}, i 0, i 0, i 0)p.r9'
  System::Call 'user32::MapDialogRect(p $HWNDPARENT, p r9)'
  System::Call '*$9(i.r8)'
  System::Free $9
  StrCpy $7 0
  !insertmacro WidenButton 2
  !insertmacro WidenButton 1
  !insertmacro WidenButton 3
!macroend
; Button ID grows by $8 pixels to the left, after moving $7 to the left.
!macro WidenButton ID
  GetDlgItem $0 $HWNDPARENT ${ID}
  System::Call '*(i, i, i, i)p.r1'
  System::Call 'user32::GetWindowRect(p r0, p r1)'
  System::Call 'user32::MapWindowPoints(p 0, p $HWNDPARENT, p r1, i 2)'
  System::Call '*$1(i.r2, i.r3, i.r4, i.r5)'
  System::Free $1
  IntOp $4 $4 - $7
  IntOp $2 $2 - $7
  IntOp $2 $2 - $8
  IntOp $6 $4 - $2
  IntOp $5 $5 - $3
  System::Call 'user32::SetWindowPos(p r0, p 0, i r2, i r3, i r6, i r5, i 0x14)'
  IntOp $7 $7 + $8
!macroend
Function widenButtons
  !insertmacro WidenButtons
FunctionEnd
Function un.widenButtons
  !insertmacro WidenButtons
FunctionEnd

!define MUI_ICON "${STAGE}\soratoko.ico"
!define MUI_UNICON "${STAGE}\soratoko.ico"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\COPYING.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; Japanese "アンインストール元:" is cut off in the label's fixed width.
!define MUI_UNCONFIRMPAGE_TEXT_LOCATION "フォルダ:"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Section
  SetRegView 64
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; A shortcut starts in the output folder of its making: the install
  ; folder, where the program finds its pictures and sounds.
  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\soratoko.exe" "" "$INSTDIR\soratoko.exe" 0
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\${MAKER}.lnk" "$INSTDIR\soratoko-sheets.exe" "" "$INSTDIR\soratoko-sheets.exe" 0
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}のアンインストール.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Soratoko developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\soratoko.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetRegView 64
  SetShellVarContext all
  Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\${MAKER}.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}のアンインストール.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"
!include "${STAGE}\..\uninstall_files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
