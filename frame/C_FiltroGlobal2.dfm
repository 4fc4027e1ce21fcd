object F_FiltroGlobal2: TF_FiltroGlobal2
  Width = 620
  Height = 300
  Caption = 'Filtro'
  KeyPreview = True
  Position = poScreenCenter
  BorderStyle = bsSingle
  object Q_Criterio: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = Upd_Criterio
  end
  object Upd_Criterio: TUpdateSQL
  end
  object DS_Criterio: TDataSource
    DataSet = Q_Criterio
  end
  object QryTeste: TQuery
    DatabaseName = 'Data_Base'
  end
  object Panel_ToolBar: TPanel
    Width = 620
    Height = 37
    Align = alTop
    Color = clWhite
    object B_OK: TSpeedButton
      Top = 2
      Width = 60
      Height = 33
      Caption = '&OK'
    end
    object B_Cancela: TSpeedButton
      Left = 60
      Top = 2
      Width = 60
      Height = 33
      Caption = '&Cancela'
    end
  end
  object DBNavigator1: TDBNavigator
    Top = 275
    Width = 620
    Align = alBottom
    DataSource = DS_Criterio
    VisibleButtons = [nbInsert, nbDelete]
    ConfirmDelete = False
  end
  object DBGrid1: TDBGrid
    Top = 37
    Width = 620
    Height = 238
    Align = alClient
    DataSource = DS_Criterio
    Columns = <
      item
        FieldName = 'CONECTOR'
        Title.Caption = 'Conector'
        Width = 50
      end
      item
        FieldName = 'CAMPO'
        Title.Caption = 'Campo'
        Width = 160
      end
      item
        FieldName = 'OPERADOR'
        Title.Caption = 'Operador'
        Width = 100
      end
      item
        FieldName = 'VALOR1'
        Title.Caption = 'Valor 1'
        Width = 130
      end
      item
        FieldName = 'VALOR2'
        Title.Caption = 'Valor 2'
        Width = 130
      end>
  end
end
