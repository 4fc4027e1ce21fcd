object F_DesignerRelatorio: TF_DesignerRelatorio
  Width = 900
  Height = 640
  Caption = 'Gerador de Relatórios'
  Position = poScreenCenter
  WindowState = wsMaximized
  object Panel_Botoes: TPanel
    Height = 36
    Align = alTop
    BevelOuter = bvNone
    object B_Salvar: TButton
      Left = 8
      Top = 6
      Width = 90
      Height = 25
      Caption = '&Salvar'
    end
    object B_Fechar: TButton
      Left = 104
      Top = 6
      Width = 90
      Height = 25
      Caption = '&Fechar'
    end
  end
  object MemoLayout: TMemo
    Top = 36
    Width = 900
    Height = 604
    Align = alClient
    ScrollBars = ssBoth
    WordWrap = False
  end
end
